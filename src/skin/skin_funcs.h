#pragma once

#include <cstdint>
#include <vector>

#include "platform/pixel_reader.h"
#include "platform/point.h"

namespace SkinFuncs {

/// Walks the outer boundary of the solid area (every colour but that of
/// pixel (0, 0)) clockwise, one corner point per unit edge, the last point
/// repeating the first. Leaves pts untouched when nothing is solid.
/// Height before width, y offset before x offset.
void traceSkinOutline(const PixelReader& hDC, int32_t pixH, int32_t pixW, int32_t yOff, int32_t xOff,
                      std::vector<Point>& pts);

}  // namespace SkinFuncs
