#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "shared/global_funcs.h"

using namespace GlobalFuncs;

namespace {

TEST(AngleHelpers, ConvertWithTheProgramsPi) {
    const struct {
        const char* legend;
        double degrees;
        double radians;
    } cases[] = {
        {"zero", 0, 0},
        {"half turn", 180, 3.1415926535},
        {"quarter turn", 90, 3.1415926535 / 2},
        {"negative", -45, -3.1415926535 / 4},
        {"one degree", 1, 0.017453292519444445},
        {"one radian", 57.29577951471995, 1},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(degToRad(c.degrees), c.radians) << c.legend;
        EXPECT_DOUBLE_EQ(radToDeg(c.radians), c.degrees) << c.legend;
    }
    // The shortened pi is about 9e-11 below the true one, far beyond rounding.
    EXPECT_GT(std::numbers::pi - degToRad(180), 8e-11);
}

TEST(AngleHelpers, ArcSinMatchesTheLibraryInsideOne) {
    for (double x : {0.0, 0.239953, -0.239953, 0.5, -0.5, 0.9, -0.99, 1e-12}) {
        EXPECT_NEAR(arcSin(x), std::asin(x), 1e-15) << "x = " << x;
    }
}

TEST(AngleHelpers, ArcSinAtAndBeyondOne) {
    EXPECT_DOUBLE_EQ(arcSin(1), 3.1415926535 / 2);
    EXPECT_DOUBLE_EQ(arcSin(-1), -3.1415926535 / 2);
    EXPECT_TRUE(std::isnan(arcSin(1.5)));
    EXPECT_TRUE(std::isnan(arcSin(-2)));
}

}  // namespace
