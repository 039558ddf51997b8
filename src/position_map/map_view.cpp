#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "main_window/main_form.h"
#include "position_map/map_projection.h"
#include "shared/global_funcs.h"
#include "shared/text_file.h"

using GlobalFuncs::toInt32;

namespace {

std::string faultText(MapFault fault) {
    switch (fault) {
        case MapFault::noSpan:
            return "its edges span no width or no height";
        case MapFault::noMillerOrdinate:
            return "a Miller map's edges must lie between -90 and 90 degrees";
        case MapFault::none:
            break;
    }
    return {};
}

// A picture's name as the map index gives it, fit for one line of the
// raw-text box whatever the index holds: no more than its first 40
// characters, and "?" for each control character (C0, DEL and C1 of the
// box's 8-bit text).
std::string shownPictureName(const std::string& fileName, const std::string& mapFolder) {
    constexpr std::size_t kShown = 40;
    const std::string folder = mapFolder + "/";
    std::string_view name = fileName;
    std::string shown;
    if (name.starts_with(folder)) {
        name.remove_prefix(folder.size());
        shown = folder;
    }
    for (const char c : name.substr(0, kShown)) {
        const auto u = static_cast<unsigned char>(c);
        shown += u < 0x20 || (u >= 0x7F && u <= 0x9F) ? '?' : c;
    }
    if (name.size() > kShown) {
        shown += "...";
    }
    return shown;
}

}  // namespace

void mainForm::showMap(const std::string& fileName, int32_t left, int32_t top) {
    vars.mapProblem.clear();
    imgMap.visible = false;

    const MapInfo* map = currentMap(vars);
    if (map == nullptr) {
        const bool readable = forEachTextLine(mapIndexPath(), 1, 1, [](std::string_view) { return LineVisit::stop; }) !=
                              TextRead::failed;
        vars.mapProblem = "Map index " + mapIndexPath() + (readable ? " names no map" : " cannot be read") +
                          "; the map page stays empty.";
        imgMap.setPicture(Picture{});
        return;
    }
    auto loaded = m_services.pictures.loadPicture(fileName);
    if (const auto* reason = std::get_if<std::string>(&loaded)) {
        vars.mapProblem = "Map picture " + shownPictureName(fileName, mapFolder()) + " cannot be read (" + *reason +
                          "); the map page stays empty.";
        imgMap.setPicture(Picture{});
        return;
    }
    imgMap.setPicture(std::get<Picture>(std::move(loaded)));
    imgMap.left = static_cast<float>(left);
    imgMap.top = static_cast<float>(top);

    if (const MapFault fault = mapFault(*map); fault != MapFault::none) {
        vars.mapProblem = "Map " + std::to_string(vars.curMap) + " of " + mapIndexPath() + " (" +
                          shownPictureName(map->fileName, mapFolder()) + ") is not plotted on: " + faultText(fault) +
                          ".";
    }
    if (GPSPointer1.visible) {
        plotPosition(vars.curLat, vars.curLong, true);
    }
    imgMap.visible = true;
}

const MapInfo* mainForm::plottableMap() const {
    const MapInfo* map = currentMap(vars);
    if (map == nullptr || imgMap.picture().empty() || !isPlottable(*map)) {
        return nullptr;
    }
    return map;
}

void mainForm::plotPosition(double lat, double lon, bool centerMap) {
    vars.curLat = lat;
    vars.curLong = lon;

    const MapInfo* map = plottableMap();
    if (map == nullptr) {
        return;
    }
    const auto point = projectToMap(*map, imgMap.width, imgMap.height, lat, lon);
    if (!point) {
        return;
    }

    if (centerMap) {
        const double PW = pMap.width;
        const double PH = pMap.height;
        const double W = imgMap.width;
        const double H = imgMap.height;
        int32_t L = toInt32(PW / 2 - point->x);
        int32_t T = toInt32(PH / 2 - point->y);
        if (L > 0) {
            L = 0;
        }
        if (T > 0) {
            T = 0;
        }
        // The right and bottom edges win over the left and top ones.
        if (PW - W > L) {
            L = toInt32(PW - W);
        }
        if (PH - H > T) {
            T = toInt32(PH - H);
        }
        imgMap.left = static_cast<float>(L);
        imgMap.top = static_cast<float>(T);
    }

    const int32_t cx = toInt32(static_cast<double>(imgMap.left) + point->x);
    const int32_t cy = toInt32(static_cast<double>(imgMap.top) + point->y);
    GPSPointer1.left = static_cast<float>(cx) - GPSPointer1.width() / 2;
    GPSPointer1.top = static_cast<float>(cy) - GPSPointer1.height() / 2;
}
