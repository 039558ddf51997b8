#pragma once

#include <cstdint>
#include <vector>

#include "platform/pixel_reader.h"
#include "platform/point.h"
#include "platform/window_host.h"

namespace SkinFuncs {

/// Walks the outer boundary of the solid area (every colour but that of
/// pixel (0, 0)) clockwise, one corner point per unit edge, the last point
/// repeating the first. Leaves pts untouched when nothing is solid.
/// Height before width, y offset before x offset.
void traceSkinOutline(const PixelReader& hDC, int32_t pixH, int32_t pixW, int32_t yOff, int32_t xOff,
                      std::vector<Point>& pts);

/// Cuts the window to the outline of its mask picture, moved from client to
/// window coordinates. A mask without a solid pixel leaves the window as it is.
void applyFormSkin(WindowHost& frm, const PixelReader& pic);

}  // namespace SkinFuncs
