#pragma once

#include <cstdint>
#include <optional>

#include "shared/global_vars.h"

/// A point on a map picture, in whole twips from its top-left corner.
struct MapPoint {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const MapPoint&) const = default;
};

/// Projects a position in signed decimal degrees onto a map picture of
/// width x height twips: Miller cylindrical for projType 1, linear otherwise.
/// Nothing for a map that cannot be plotted on (its edges span no width or
/// no height, or a Miller edge has no finite ordinate or the north edge's is
/// 0) and for a latitude without a Miller ordinate. Coordinates beyond the
/// 32-bit range saturate.
std::optional<MapPoint> projectToMap(const MapInfo& map, float width_twips, float height_twips, double latitude,
                                     double longitude);

/// Whether projectToMap can plot on the map at all.
bool isPlottable(const MapInfo& map);
