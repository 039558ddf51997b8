#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "support/form_fixture.h"
#include "support/temp_folder.h"

/// What the program folder holds and the time it is when the program starts.
/// By default the map index and map picture the program ships with.
struct StartUpChoices {
    std::optional<std::string> mapIndex = "world.png,World,1,-180,180,-80,85\r\n";  // none: no index file
    std::string mapPicture = "world.png";  // in the map folder; empty: no picture file
    int mapWidthPx = 2160;
    int mapHeightPx = 1334;
    int32_t clock_s = 0;  // seconds of the day
};

/// The program folder, made before the form that is given its path.
struct ProgramFolder {
    TempFolder folder;
};

/// A form over fakes, started as the program starts: the real Form_Load
/// has run in a program folder of its own.
struct StartedForm : ProgramFolder, FormFixture {
    explicit StartedForm(const StartUpChoices& choices = {});
};
