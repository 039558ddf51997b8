#pragma once

#include <string_view>

#include "support/form_fixture.h"

/// A form over fakes with the control arrays and the geometry the start-up
/// leaves, fed as the serial control feeds it.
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
    }

    /// One serial event that delivers the chunk.
    void receive(std::string_view chunk) {
        comm.pending.assign(chunk);
        form.MSComm1_OnComm();
    }
};
