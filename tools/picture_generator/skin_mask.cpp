#include "pictures.h"

#include <array>
#include <algorithm>

namespace {

// How far the rounded corner cuts in, for the rows (or columns) nearest the
// corner; the same both ways, so the corner is symmetric.
constexpr std::array<int, 5> kCornerInset = {5, 3, 2, 1, 1};

// A V notch where two panels meet: how deep it cuts at each step along the
// edge. The depths decide the outline's length (two unit edges per pixel
// of depth), which the shell relies on.
using Notch = std::array<int, 10>;
constexpr Notch kDeep = {1, 2, 3, 4, 5, 5, 4, 3, 2, 1};
constexpr Notch kShallow = {0, 1, 2, 3, 4, 4, 3, 2, 1, 0};

/// Depth of a notch starting at row or column first, at row or column at.
int notchDepth(const Notch& shape, int first, int at) {
    const int i = at - first;
    return i >= 0 && i < static_cast<int>(shape.size()) ? shape[static_cast<std::size_t>(i)] : 0;
}

int cornerInset(int distanceFromEdge) {
    return distanceFromEdge < static_cast<int>(kCornerInset.size())
               ? kCornerInset[static_cast<std::size_t>(distanceFromEdge)]
               : 0;
}

// The window's outline, in pixels: the outer edges of the panels, and where
// two panels meet.
struct Outline {
    int left, right, top, bottom;  // the outermost pixels inside
    int mapSeam;                   // the first column of the map frame
    int skySeam;                   // the first row below the sky panel
    int readoutSeam;               // the first row below the read-out panel
    int stripSeam;                 // the first row of the bottom strip
};

Outline outlineOf(const layout::Layout& l) {
    using layout::px;
    const auto bottom = [](const layout::Place& p) { return px(p.top + p.height); };
    return {px(l.skyPanel.left),
            px(l.bottomStrip.left + l.bottomStrip.width) - 1,
            px(l.skyPanel.top),
            bottom(l.bottomStrip) - 1,
            px(l.mapFrame.left),
            bottom(l.skyPanel),
            bottom(l.readoutPanel),
            px(l.bottomStrip.top)};
}

// A notch is centred on its seam.
int notchStart(int seam) { return seam - static_cast<int>(kDeep.size()) / 2; }

bool inside(const Outline& o, int x, int y) {
    if (x < o.left || x > o.right || y < o.top || y > o.bottom) {
        return false;
    }
    // Rounded corners.
    const int dy = std::min(y - o.top, o.bottom - y);
    const int dx = std::min(x - o.left, o.right - x);
    if (dx < cornerInset(dy)) {
        return false;
    }
    // Notches at the panel seams: top edge between the sky panel and the map
    // frame, left edge under the sky and read-out panels, right edge above
    // the bottom strip.
    if (y - o.top < notchDepth(kDeep, notchStart(o.mapSeam), x)) {
        return false;
    }
    if (x - o.left < notchDepth(kDeep, notchStart(o.skySeam), y) ||
        x - o.left < notchDepth(kDeep, notchStart(o.readoutSeam), y)) {
        return false;
    }
    if (o.right - x < notchDepth(kShallow, notchStart(o.stripSeam), y)) {
        return false;
    }
    return true;
}

}  // namespace

QImage drawSkinMask(const layout::Layout& l) {
    const QSize size = l.pictureSize("skin_mask");
    const Outline outline = outlineOf(l);
    QImage image(size, QImage::Format_Indexed8);
    image.setColorTable({qRgb(0, 0, 255), qRgb(255, 255, 255)});
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            image.setPixel(x, y, inside(outline, x, y) ? 1u : 0u);
        }
    }
    return image;
}
