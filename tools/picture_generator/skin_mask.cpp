#include "pictures.h"

#include <array>
#include <algorithm>

namespace {

constexpr int kWidth = 784;
constexpr int kHeight = 422;
constexpr int kLeft = 8;
constexpr int kRight = 772;
constexpr int kTop = 8;
constexpr int kBottom = 415;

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

bool inside(int x, int y) {
    if (x < kLeft || x > kRight || y < kTop || y > kBottom) {
        return false;
    }
    // Rounded corners.
    const int dy = std::min(y - kTop, kBottom - y);
    const int dx = std::min(x - kLeft, kRight - x);
    if (dx < cornerInset(dy)) {
        return false;
    }
    // Notches at the panel seams: top edge between the sky panel and the map
    // frame, left edge under the sky and read-out panels, right edge above
    // the bottom strip.
    if (y - kTop < notchDepth(kDeep, 403, x)) {
        return false;
    }
    if (x - kLeft < notchDepth(kDeep, 236, y) || x - kLeft < notchDepth(kDeep, 340, y)) {
        return false;
    }
    if (kRight - x < notchDepth(kShallow, 340, y)) {
        return false;
    }
    return true;
}

}  // namespace

QImage drawSkinMask() {
    QImage image(kWidth, kHeight, QImage::Format_Indexed8);
    image.setColorTable({qRgb(0, 0, 255), qRgb(255, 255, 255)});
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            image.setPixel(x, y, inside(x, y) ? 1u : 0u);
        }
    }
    return image;
}
