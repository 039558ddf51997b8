#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skin/skin_funcs.h"
#include "support/fake_window_host.h"
#include "support/grid_pixel_reader.h"

namespace {

// A blue mask of the given size with solid pixels at the given places.
GridPixelReader maskWith(int width, int height, const std::vector<Point>& solid) {
    std::vector<std::string> rows(static_cast<std::size_t>(height), std::string(static_cast<std::size_t>(width), '.'));
    for (const Point& p : solid) {
        rows[static_cast<std::size_t>(p.y)][static_cast<std::size_t>(p.x)] = '#';
    }
    return GridPixelReader(rows);
}

TEST(ApplyFormSkin, MovesTheOutlineByTheFrameAndLeavesOutItsClosingRepeat) {
    // One solid pixel at (13, 8), where the window's own mask starts its outline.
    const GridPixelReader mask = maskWith(784, 422, {{13, 8}});
    const struct {
        const char* legend;
        int outerW, outerH, clientW, clientH;
        std::vector<Point> expected;
    } cases[] = {
        {"3-pixel frame and 19-pixel caption bar: B 3, T 22", 790, 498, 784, 473,
         {{16, 30}, {17, 30}, {17, 31}, {16, 31}}},
        {"width difference 5: B rounds half to even, 2; T 23", 789, 498, 784, 473,
         {{15, 31}, {16, 31}, {16, 32}, {15, 32}}},
        {"width difference 7: B 4; T 21", 791, 498, 784, 473,
         {{17, 29}, {18, 29}, {18, 30}, {17, 30}}},
        {"frameless, as the program's window: client coordinates", 784, 473, 784, 473,
         {{13, 8}, {14, 8}, {14, 9}, {13, 9}}},
    };
    for (const auto& c : cases) {
        FakeWindowHost window;
        window.outerWidth = c.outerW;
        window.outerHeight = c.outerH;
        window.clientWidth = c.clientW;
        window.clientHeight = c.clientH;
        SkinFuncs::applyFormSkin(window, mask);
        EXPECT_EQ(window.regionsApplied, 1) << c.legend;
        EXPECT_EQ(window.region, c.expected) << c.legend;
    }
}

TEST(ApplyFormSkin, AMaskWithoutSolidPixelsLeavesTheWindowRectangular) {
    FakeWindowHost window;
    window.outerWidth = 790;
    window.outerHeight = 498;
    SkinFuncs::applyFormSkin(window, maskWith(40, 30, {}));
    EXPECT_EQ(window.regionsApplied, 0);
    EXPECT_TRUE(window.region.empty());
}

}  // namespace
