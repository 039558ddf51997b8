#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gps_input/sentence_framing.h"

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
    // What kept the current map from being shown or plotted on, as one line
    // for the raw-text box; empty when nothing did.
    std::string mapProblem;
    // That a file reader stopped at its size cap, one line each for the
    // raw-text box; empty when the file was read whole.
    std::string mapIndexNote;
    std::string configNote;

    // Serial line.
    int16_t comPort = 1;
    std::string comSettings = "4800,N,8,1";

    // Received text not yet cut into sentences, and the sentence cut last;
    // the last delivery, kept so the next one reuses its memory.
    SentenceFraming rxBuffer;
    std::string rxArrived;
    std::string nmeaSentence;

    // What the sentences said.
    std::optional<int32_t> lastGSVTime;  // seconds of the day; none before the first $GPGSV
    int32_t satsInView = 0;
    bool hasFix = false;
    std::string usedSats;  // "|5||12|": each PRN used in the fix between two bars
    double curLat = 0.0;
    double curLong = 0.0;

    // Pages and the projection toggle.
    bool showSatProj = false;
    int32_t curPage = 0;  // 0 map page, 1 data page

    // Geometry of the signal list and the sky plot, in twips.
    int32_t maxBarWidth = 0;
    int32_t skyCenterX = 0;
    int32_t skyCenterY = 0;
    int32_t skyRadius = 0;

    // The window drag by the bottom strip.
    bool dragging = false;
    float dragX = 0.0f;
    float dragY = 0.0f;
};
