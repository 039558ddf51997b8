#include <vector>

#include "controls/control.h"
#include "shared/global_funcs.h"
#include "skin/skin_funcs.h"

using GlobalFuncs::toInt32;

namespace SkinFuncs {

namespace {

constexpr double kTwipsPerHimetric = 1440.0 / 2540.0;

// A picture's size is kept in whole HIMETRIC units; the window's own
// pictures are drawn at the design resolution.
int32_t himetricOf(int32_t px) { return toInt32(px * kTwipsPerPixel / kTwipsPerHimetric); }

int32_t pixelsOf(int32_t himetric) { return toInt32(himetric * kTwipsPerHimetric / kTwipsPerPixel); }

}  // namespace

void applyFormSkin(WindowHost& frm, const PixelReader& pic) {
    const int32_t W = pixelsOf(himetricOf(pic.width()));
    const int32_t H = pixelsOf(himetricOf(pic.height()));

    std::vector<Point> pts;
    traceSkinOutline(pic, H, W, 0, 0, pts);

    // The outline is in client coordinates; the region is the window's,
    // frame included. The bottom frame is taken to be as wide as the sides.
    const int32_t B = toInt32((frm.outerWidthPx() - frm.clientWidthPx()) / 2.0);
    const int32_t T = frm.outerHeightPx() - frm.clientHeightPx() - B;
    for (Point& p : pts) {
        p.x += B;
        p.y += T;
    }

    if (pts.empty()) {
        return;  // nothing solid: no polygon, the window stays rectangular
    }
    pts.pop_back();  // the polygon closes by itself
    frm.applyRegion(pts);
}

}  // namespace SkinFuncs
