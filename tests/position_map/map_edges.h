#pragma once

#include <cstdint>

#include "shared/global_vars.h"

/// A map record with the given projection and edges, in the index's order.
inline MapInfo edges(int32_t projType, double west, double east, double south, double north) {
    MapInfo map;
    map.projType = projType;
    map.west = west;
    map.east = east;
    map.south = south;
    map.north = north;
    return map;
}
