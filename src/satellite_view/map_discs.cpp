#include <cstddef>

#include "main_window/main_form.h"
#include "position_map/map_projection.h"
#include "satellite_view/sat_geometry.h"
#include "satellite_view/sat_state.h"
#include "shared/global_funcs.h"

void mainForm::dispProjSat(int32_t satIndex, int32_t satNum, double latitude, double longitude, int32_t satEle,
                           int32_t satAzi, int32_t satSig) {
    if (!isSatSlot(satIndex) || !vars.hasFix) {
        return;
    }
    ::Satellite& disc = projSatellite[static_cast<std::size_t>(satIndex)];
    const GeoPoint point = subSatellitePoint(latitude, longitude, satEle, satAzi);
    // A point on a map that can be plotted on always projects to the picture.
    const MapInfo* map = plottableMap();
    if (map == nullptr || !isOnMap(*map, point)) {
        disc.visible = false;
        return;
    }
    setProjSat(satIndex, point.latitude, point.longitude);
    disc.Caption(decimalText(satNum));
    const SatColours& colours = satColours(satState(satSig, satNum, vars.usedSats));
    disc.FillColor(colours.discFill);
    disc.BorderColor(colours.discBorder);
    disc.TextColor(colours.discText);
    disc.visible = true;
}

void mainForm::setProjSat(int32_t satIndex, double latitude, double longitude) {
    if (!isSatSlot(satIndex)) {
        return;
    }
    const MapInfo* map = currentMap(vars);
    if (map == nullptr) {
        return;
    }
    const auto point = projectToMap(*map, imgMap.width, imgMap.height, latitude, longitude);
    if (!point) {
        return;
    }
    // Against the picture where it stands now; the disc does not follow a later scroll.
    const int32_t X = GlobalFuncs::toInt32(static_cast<double>(imgMap.left) + point->x);
    const int32_t Y = GlobalFuncs::toInt32(static_cast<double>(imgMap.top) + point->y);
    ::Satellite& disc = projSatellite[static_cast<std::size_t>(satIndex)];
    disc.left = static_cast<float>(X - disc.width / 2.0);
    disc.top = static_cast<float>(Y - disc.height / 2.0);
}

void mainForm::hideProjSats() {
    for (::Satellite& disc : projSatellite.items) {
        disc.visible = false;
    }
}
