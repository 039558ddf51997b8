#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// One map of the map index.
struct MapInfo {
    std::string fileName;  // full path of the picture
    std::string mapName;   // stored, never shown
    int32_t projType = 0;  // 1 = Miller cylindrical, anything else = linear
    double south = 0.0;
    double north = 0.0;
    double west = 0.0;
    double east = 0.0;
};

/// The program's shared state. One instance lives in the one mainForm.
struct GlobalVars {
    // Map table, indexed from 1 to mapCount; element 0 is never used and
    // exists only once a record has been read.
    std::vector<MapInfo> maps;
    int32_t mapCount = 0;
    int32_t curMap = 0;

    // Serial line.
    int16_t comPort = 1;
    std::string comSettings = "4800,N,8,1";
};
