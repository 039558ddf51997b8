#include "position_map/map_projection.h"

#include <cmath>

#include "shared/global_funcs.h"

using GlobalFuncs::miller;
using GlobalFuncs::toInt32;

MapFault mapFault(const MapInfo& map) {
    // Written so that a NaN span counts as none.
    if (!(map.east - map.west != 0) || !(map.north - map.south != 0)) {
        return MapFault::noSpan;
    }
    if (map.projType != 1) {
        return MapFault::none;
    }
    const double mN = miller(map.north);
    const double mS = miller(map.south);
    // An ordinate of exactly 0 at the north edge would leave the scale
    // undefined.
    if (!std::isfinite(mN) || !std::isfinite(mS) || mN == 0) {
        return MapFault::noMillerOrdinate;
    }
    if (mN == mS) {
        return MapFault::noSpan;  // edges too close for their ordinates to differ
    }
    return MapFault::none;
}

bool isPlottable(const MapInfo& map) { return mapFault(map) == MapFault::none; }

// Each quotient is formed after its numerator; x0 and y0 are made whole
// before use, kx and ky are not.
std::optional<MapScale> mapScale(const MapInfo& map, float width_twips, float height_twips) {
    if (!isPlottable(map)) {
        return std::nullopt;
    }
    const double W = width_twips;
    const double H = height_twips;
    MapScale scale;
    scale.x0 = toInt32((-map.west * W) / (map.east - map.west));
    scale.kx = W / (map.east - map.west);
    if (map.projType == 1) {
        const double mN = miller(map.north);
        const double mS = miller(map.south);
        scale.y0 = toInt32((H * mN) / (mN - mS));
        // A north edge on the equator makes the whole-number y0 0, and y0 / mN
        // with it; the edges' own scale keeps such a map usable.
        scale.ky = scale.y0 == 0 ? H / (mN - mS) : scale.y0 / mN;
    } else {
        scale.y0 = toInt32((H * map.north) / (map.north - map.south));
        scale.ky = H / (map.north - map.south);
    }
    return scale;
}

std::optional<MapPoint> projectToMap(const MapInfo& map, float width_twips, float height_twips, double latitude,
                                     double longitude) {
    const auto scale = mapScale(map, width_twips, height_twips);
    if (!scale) {
        return std::nullopt;
    }
    const double n = -latitude;  // y grows southwards
    const double ordinate = map.projType == 1 ? miller(n) : n;
    if (!std::isfinite(ordinate)) {
        return std::nullopt;
    }
    return MapPoint{toInt32(scale->kx * longitude + scale->x0), toInt32(scale->ky * ordinate + scale->y0)};
}

const MapInfo* currentMap(const GlobalVars& vars) {
    if (vars.curMap < 1 || vars.curMap > vars.mapCount || static_cast<size_t>(vars.curMap) >= vars.maps.size()) {
        return nullptr;
    }
    return &vars.maps[static_cast<size_t>(vars.curMap)];
}
