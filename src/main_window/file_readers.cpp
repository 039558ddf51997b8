#include <algorithm>
#include <cstddef>
#include <string_view>

#include "gps_input/nmea_field.h"
#include "main_window/main_form.h"
#include "main_window/map_record.h"
#include "shared/global_funcs.h"
#include "shared/text_file.h"

using GlobalFuncs::textToNumber;

namespace {

std::string readInPartNote(const std::string& what, TextRead read) {
    if (read != TextRead::part) {
        return {};
    }
    return what + " was read only in part: it is larger than " + std::to_string(kMaxFileBytes / (1024 * 1024)) +
           " MiB, and what follows its first " + std::to_string(kMaxFileBytes) + " bytes is ignored.";
}

// Map indexes written on other systems separate folders with "\".
std::string withSlashes(std::string name) {
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

}  // namespace

bool isSkippedLine(std::string_view line) { return line.empty() || line.front() == '#'; }

MapInfo mapRecord(std::string line, const std::string& mapFolder) {
    MapInfo map;
    map.fileName = mapFolder + "/" + withSlashes(getNMEAField(line, 1));
    map.mapName = getNMEAField(line, 2);
    map.projType = GlobalFuncs::toInt32(textToNumber(getNMEAField(line, 3)));
    map.west = textToNumber(getNMEAField(line, 4));
    map.east = textToNumber(getNMEAField(line, 5));
    map.south = textToNumber(getNMEAField(line, 6));
    map.north = textToNumber(getNMEAField(line, 7));
    return map;
}

std::string mainForm::mapFolder() const { return m_programFolder + "/Maps"; }
std::string mainForm::mapIndexPath() const { return mapFolder() + "/maps.all"; }
std::string mainForm::configFilePath() const { return m_programFolder + "/Orbalin.cfg"; }

void mainForm::readMapIndex() {
    vars.mapCount = 0;
    vars.maps.clear();
    const TextRead read = forEachTextLine(mapIndexPath(), kMaxLineBytes, kMaxFileBytes, [this](std::string_view rawLine) {
        std::string line(GlobalFuncs::trimBlanks(rawLine));
        if (isSkippedLine(line)) {
            return LineVisit::more;
        }
        ++vars.mapCount;
        vars.maps.resize(static_cast<size_t>(vars.mapCount) + 1);
        vars.maps[static_cast<size_t>(vars.mapCount)] = mapRecord(line, mapFolder());
        return vars.mapCount == kMaxMaps ? LineVisit::stop : LineVisit::more;
    });
    vars.mapIndexNote = readInPartNote("Map index " + mapIndexPath(), read);
}

void mainForm::readConfigFile() {
    vars.comPort = 1;
    vars.comSettings = "4800,N,8,1";
    const TextRead read = forEachTextLine(configFilePath(), kMaxLineBytes, kMaxFileBytes, [this](std::string_view rawLine) {
        const std::string line = GlobalFuncs::toUpperAscii(GlobalFuncs::trimBlanks(rawLine));
        if (isSkippedLine(line)) {
            return LineVisit::more;
        }
        if (line.starts_with("COMPORT")) {
            vars.comPort = GlobalFuncs::toInt16OrZero(textToNumber(GlobalFuncs::getField(line, 2, "=")));
        } else if (line.starts_with("COMSETTING")) {
            vars.comSettings = GlobalFuncs::getField(line, 2, "=");
        }
        return LineVisit::more;
    });
    vars.configNote = readInPartNote("Configuration file " + configFilePath(), read);
}
