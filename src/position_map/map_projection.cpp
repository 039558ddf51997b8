#include "position_map/map_projection.h"

#include <cmath>

#include "shared/global_funcs.h"

using GlobalFuncs::miller;
using GlobalFuncs::toInt32;

bool isPlottable(const MapInfo& map) {
    if (!(map.east - map.west != 0) || !(map.north - map.south != 0)) {
        return false;
    }
    if (map.projType != 1) {
        return true;
    }
    const double mN = miller(map.north);
    const double mS = miller(map.south);
    return std::isfinite(mN) && std::isfinite(mS) && mN != 0 && mN - mS != 0;
}

// Each quotient is formed after its numerator; x0 and y0 are made whole
// before use, kx and ky are not.
std::optional<MapPoint> projectToMap(const MapInfo& map, float width_twips, float height_twips, double latitude,
                                     double longitude) {
    if (!isPlottable(map)) {
        return std::nullopt;
    }
    const double W = width_twips;
    const double H = height_twips;
    const double n = -latitude;
    const int32_t x0 = toInt32((-map.west * W) / (map.east - map.west));
    const double kx = W / (map.east - map.west);
    if (map.projType == 1) {
        const double mN = miller(map.north);
        const double mS = miller(map.south);
        const int32_t y0 = toInt32((H * mN) / (mN - mS));
        const double ky = y0 / mN;
        const double mn = miller(n);
        if (!std::isfinite(mn)) {
            return std::nullopt;
        }
        const int32_t y = toInt32(ky * mn + y0);
        const int32_t x = toInt32(kx * longitude + x0);
        return MapPoint{x, y};
    }
    const int32_t y0 = toInt32((H * map.north) / (map.north - map.south));
    const double ky = H / (map.north - map.south);
    const int32_t x = toInt32(kx * longitude + x0);
    const int32_t y = toInt32(ky * n + y0);
    return MapPoint{x, y};
}
