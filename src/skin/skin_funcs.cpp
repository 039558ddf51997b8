#include "skin/skin_funcs.h"

#include <array>
#include <optional>

namespace SkinFuncs {

namespace {

// One row of the step table, for the direction of the corner's last move.
// A probe is relative to the current pixel; a move is the corner's.
struct Turn {
    int32_t probeDx, probeDy;
    int16_t newD;
    int32_t moveDx, moveDy;
};

struct Step {
    Turn first;   // left turn: the pixel moves to the probe
    Turn second;  // straight on: the pixel moves to the probe
    int16_t elseD;  // right turn: the pixel stays
    int32_t elseDx, elseDy;
};

// d: 0 up (corner is P's top-left), 1 right (top-right), 2 down (bottom-right), 3 left (bottom-left).
constexpr std::array<Step, 4> kSteps = {{
    {{-1, -1, 3, -1, 0}, {0, -1, 0, 0, -1}, 1, 1, 0},
    {{1, -1, 0, 0, -1}, {1, 0, 1, 1, 0}, 2, 0, 1},
    {{1, 1, 1, 1, 0}, {0, 1, 2, 0, 1}, 3, -1, 0},
    {{-1, 1, 2, 0, 1}, {-1, 0, 3, -1, 0}, 0, 0, -1},
}};

std::optional<Point> firstSolidPixel(const PixelReader& hDC, int32_t pixH, int32_t pixW, uint32_t key) {
    for (int32_t y = 0; y < pixH; ++y) {
        for (int32_t x = 0; x < pixW; ++x) {
            if (hDC.pixel(x, y) != key) {
                return Point{x, y};
            }
        }
    }
    return std::nullopt;
}

}  // namespace

// The clipboard is deliberately left alone: emptying it at every start would
// throw away whatever the user had copied, and the outline does not need it.
void traceSkinOutline(const PixelReader& hDC, int32_t pixH, int32_t pixW, int32_t yOff, int32_t xOff,
                      std::vector<Point>& pts) {
    const uint32_t key = hDC.pixel(0, 0);
    const std::optional<Point> found = firstSolidPixel(hDC, pixH, pixW, key);
    if (!found) {
        return;
    }
    const auto solid = [&](int32_t x, int32_t y) { return hDC.pixel(x, y) != key; };

    Point p = *found;
    Point c = *found;
    int16_t d = 0;
    const Point first{c.x + xOff, c.y + yOff};
    pts.assign(1, first);
    for (;;) {
        const Step& step = kSteps[static_cast<std::size_t>(d)];
        if (solid(p.x + step.first.probeDx, p.y + step.first.probeDy)) {
            p = {p.x + step.first.probeDx, p.y + step.first.probeDy};
            d = step.first.newD;
            c = {c.x + step.first.moveDx, c.y + step.first.moveDy};
        } else if (solid(p.x + step.second.probeDx, p.y + step.second.probeDy)) {
            p = {p.x + step.second.probeDx, p.y + step.second.probeDy};
            d = step.second.newD;
            c = {c.x + step.second.moveDx, c.y + step.second.moveDy};
        } else {
            d = step.elseD;
            c = {c.x + step.elseDx, c.y + step.elseDy};
        }
        const Point stored{c.x + xOff, c.y + yOff};
        pts.push_back(stored);
        if (stored == first) {
            return;
        }
    }
}

}  // namespace SkinFuncs
