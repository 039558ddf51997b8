#pragma once

#include <string>
#include <string_view>

#include "support/form_fixture.h"

/// A form over fakes with the control arrays, the geometry and the map the
/// start-up leaves, fed as the serial control feeds it.
struct ReceivingForm : FormFixture {
    ReceivingForm() {
        for (std::size_t i = 1; i < form.Satellite.size(); ++i) {
            form.Satellite.Load(i);
            form.projSatellite.Load(i);
        }
        for (std::size_t i = 1; i < form.MDLat.size(); ++i) {
            form.MDLat.Load(i);
        }
        for (std::size_t i = 1; i < form.MDLong.size(); ++i) {
            form.MDLong.Load(i);
        }
        form.vars.maxBarWidth = 1425;
        form.vars.skyCenterX = 1990;
        form.vars.skyCenterY = 1870;
        form.vars.skyRadius = 1350;

        // The shipped world map as map 1, shown for the position 0, 0.
        const std::string world = form.mapFolder() + "/world.png";
        pictures.addFile(world, 2160, 1334);
        form.vars.maps = {MapInfo{}, MapInfo{.fileName = world, .mapName = "World", .projType = 1,
                                             .south = -80, .north = 85, .west = -180, .east = 180}};
        form.vars.mapCount = 1;
        form.vars.curMap = 1;
        form.showMap(world, 0, 0);
        form.GPSPointer1.visible = false;
    }

    /// One serial event that delivers the chunk.
    void receive(std::string_view chunk) {
        comm.pending.assign(chunk);
        form.MSComm1_OnComm();
    }
};
