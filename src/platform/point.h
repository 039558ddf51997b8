#pragma once

#include <cstdint>

/// A pixel corner: x then y, nothing else, so a list of them can be handed
/// to a polygon region as it stands.
struct Point {
    int32_t x = 0;
    int32_t y = 0;

    bool operator==(const Point&) const = default;
};
