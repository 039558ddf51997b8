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

/// Why a map record cannot be plotted on.
enum class MapFault {
    none,
    noSpan,             // east equals west, or north equals south
    noMillerOrdinate,   // a Miller edge whose tangent is not positive, or a
                        // north edge whose ordinate is exactly 0
};

MapFault mapFault(const MapInfo& map);

/// Whether projectToMap can plot on the map at all.
bool isPlottable(const MapInfo& map);

/// The projection's constants for one picture: the column of longitude 0 and
/// the row of the equator (whole twips), and the twips per degree of
/// longitude and per degree of latitude (Miller: per degree of ordinate).
struct MapScale {
    int32_t x0 = 0;
    int32_t y0 = 0;
    double kx = 0.0;
    double ky = 0.0;
};

/// Nothing for a map that cannot be plotted on.
std::optional<MapScale> mapScale(const MapInfo& map, float width_twips, float height_twips);

/// Projects a position in signed decimal degrees onto a map picture of
/// width x height twips: Miller cylindrical for projType 1, linear otherwise.
/// Nothing for a map that cannot be plotted on and for a latitude without a
/// Miller ordinate. Coordinates beyond the 32-bit range saturate.
std::optional<MapPoint> projectToMap(const MapInfo& map, float width_twips, float height_twips, double latitude,
                                     double longitude);

/// The current map's record, or nothing when the map table has none.
const MapInfo* currentMap(const GlobalVars& vars);
