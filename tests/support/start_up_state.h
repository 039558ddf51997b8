#pragma once

#include <cstddef>

#include "main_window/main_form.h"
#include "shared/global_funcs.h"

// Pieces of the state the start-up leaves, for tests of one subsystem that
// do not run the whole start-up.

/// Every element of the four created control arrays, as the start-up makes them.
inline void createArrayElements(mainForm& form) {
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
}

/// The bar scale and the sky plot's geometry, taken from the design as the start-up takes them.
inline void setDisplayGeometry(mainForm& form) {
    form.vars.maxBarWidth = GlobalFuncs::toInt32(form.barSignalStrength[0].width);
    form.vars.skyCenterX = GlobalFuncs::toInt32(form.Image1.left + 1870);
    form.vars.skyCenterY = GlobalFuncs::toInt32(form.Image1.top + 1750);
    form.vars.skyRadius = 1350;
}
