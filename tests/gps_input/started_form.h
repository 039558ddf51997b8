#pragma once

#include <cstddef>

#include "support/form_fixture.h"
#include "support/start_up_state.h"

/// A form as the start-up leaves it for the receive path: every element of
/// the control arrays created, the signal list's and the sky plot's
/// geometry set, and a linear world map of 720 x 360 pixels shown.
struct StartedForm : FormFixture {
    static constexpr const char* kMapFile = "/nowhere/Maps/world.png";

    StartedForm() {
        createArrayElements(form);
        setDisplayGeometry(form);
        GlobalVars& vars = form.vars;
        pictures.addFile(kMapFile, 720, 360);
        vars.maps = {MapInfo{}, MapInfo{kMapFile, "World", 0, -90.0, 90.0, -180.0, 180.0}};
        vars.mapCount = 1;
        vars.curMap = 1;
        form.showMap(kMapFile, 0, 0);
    }
};
