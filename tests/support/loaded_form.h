#pragma once

#include <string>

#include "support/form_fixture.h"
#include "support/temp_folder.h"

/// A program folder whose map index names one world map with a picture,
/// and a form over fakes whose Form_Load has run in it, as the program starts.
struct LoadedForm {
    LoadedForm() : fx(folder.path().string()) {
        folder.write("Maps/maps.all", "world.png,World,1,-180,180,-80,85\r\n");
        fx.pictures.addFile(fx.form.mapFolder() + "/world.png", 1440, 900);
        fx.form.Form_Load();
    }

    TempFolder folder;
    FormFixture fx;
    mainForm& form = fx.form;
};
