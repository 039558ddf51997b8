#pragma once

#include <cstddef>

#include "support/form_fixture.h"

/// A form as the start-up leaves it for the receive path: every element of
/// the control arrays created, the signal list's and the sky plot's
/// geometry set, and a linear world map of 720 x 360 pixels shown.
struct StartedForm : FormFixture {
    static constexpr const char* kMapFile = "/nowhere/Maps/world.png";

    StartedForm() {
        for (std::size_t i = 1; i < 12; ++i) {
            form.Satellite.Load(i);
            form.projSatellite.Load(i);
        }
        for (std::size_t i = 1; i < form.MDLat.size(); ++i) {
            form.MDLat.Load(i);
        }
        for (std::size_t i = 1; i < form.MDLong.size(); ++i) {
            form.MDLong.Load(i);
        }
        GlobalVars& vars = form.vars;
        vars.maxBarWidth = 1425;
        vars.skyCenterX = 1990;
        vars.skyCenterY = 1870;
        vars.skyRadius = 1350;
        pictures.addFile(kMapFile, 720, 360);
        vars.maps = {MapInfo{}, MapInfo{kMapFile, "World", 0, -90.0, 90.0, -180.0, 180.0}};
        vars.mapCount = 1;
        vars.curMap = 1;
        form.showMap(kMapFile, 0, 0);
    }
};
