#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "position_map/map_edges.h"
#include "position_map/map_projection.h"
#include "shared/global_funcs.h"

using GlobalFuncs::miller;

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();


// The worked example: a 600 x 400-pixel picture from 10 W to 20 E and 40 N to 60 N.
const MapInfo kLinear = edges(0, -10, 20, 40, 60);
const MapInfo kMiller = edges(1, -10, 20, 40, 60);
constexpr float kW = 9000;
constexpr float kH = 6000;

TEST(Miller, OrdinatesInDegreeUnits) {
    EXPECT_NEAR(miller(60), 68.5735, 1e-4);
    EXPECT_NEAR(miller(40), 42.2579, 1e-4);
    // pi/4 is taken a little short, so the equator is not quite 0 and the
    // halves of the map are not quite mirror images.
    EXPECT_NEAR(miller(0), -3.2e-9, 0.05e-9);
    EXPECT_LT(miller(0), 0);
    EXPECT_NE(miller(-60), -miller(60));
    EXPECT_NEAR(miller(-60), -miller(60), 1e-6);
    EXPECT_NEAR(miller(90), 131.976, 1e-3);
    EXPECT_NEAR(miller(-90), -131.976, 1e-3);
    // Beyond about 112.5 degrees the tangent is not positive.
    EXPECT_TRUE(std::isfinite(miller(112.4)));
    EXPECT_FALSE(std::isfinite(miller(113)));
    EXPECT_FALSE(std::isfinite(miller(-113)));
}

TEST(MapScale, WorkedExamples) {
    const auto linear = mapScale(kLinear, kW, kH);
    ASSERT_TRUE(linear);
    EXPECT_EQ(linear->x0, 3000);
    EXPECT_EQ(linear->y0, 18000);
    EXPECT_DOUBLE_EQ(linear->kx, 300);
    EXPECT_DOUBLE_EQ(linear->ky, 300);

    const auto miller = mapScale(kMiller, kW, kH);
    ASSERT_TRUE(miller);
    EXPECT_EQ(miller->x0, 3000);
    EXPECT_EQ(miller->y0, 15635);  // from 15634.92
    EXPECT_DOUBLE_EQ(miller->kx, 300);
    EXPECT_NEAR(miller->ky, 228.0034, 1e-4);  // from the whole y0, not from H / (mN - mS) = 228.0005

    // North edge on the equator: y0 = nearest(-3.2e-9 x 6000 / 42.2580) = 0.
    const auto south = mapScale(edges(1, -10, 20, -40, 0), kW, kH);
    ASSERT_TRUE(south);
    EXPECT_EQ(south->y0, 0);
    EXPECT_NEAR(south->ky, 141.9850, 1e-4);  // H / (mN - mS)
}

TEST(ProjectToMap, Points) {
    const struct {
        const char* legend;
        MapInfo map;
        float w, h;
        double lat, lon;
        MapPoint expected;
    } cases[] = {
        {"linear inside", kLinear, kW, kH, 50, 5, {4500, 3000}},
        {"linear north-west corner", kLinear, kW, kH, 60, -10, {0, 0}},
        {"linear south-east corner", kLinear, kW, kH, 40, 20, {9000, 6000}},
        {"linear fractions", kLinear, kW, kH, 55.5, 2.25, {3675, 1350}},
        {"linear off the map", kLinear, kW, kH, 0, 0, {3000, 18000}},
        {"Miller inside", kMiller, kW, kH, 50, 5, {4500, 3177}},
        {"Miller north-west corner", kMiller, kW, kH, 60, -10, {0, 0}},
        {"Miller south-east corner", kMiller, kW, kH, 40, 20, {9000, 6000}},
        // x0 = nearest(1.5) = 2 and y0 = 2 are made whole before they are
        // added: nearest(0.75 + 2) = 3, where nearest(0.75 + 1.5) would be 2.
        {"origin made whole first", edges(0, -1, 1, -1, 1), 3, 3, -0.5, 0.5, {3, 3}},
        {"linear takes any latitude", kLinear, kW, kH, 120, 5, {4500, -18000}},
        // miller(-40) = -42.2580 and miller(0) = -3.2e-9 make y0 = 0, so
        // ky = 6000 / 42.2580 = 141.985; miller(20) = 20.2651 gives y =
        // nearest(2877.34).
        {"Miller north edge 0 takes the scale of its edges", edges(1, -10, 20, -40, 0), kW, kH, -20, 5, {4500, 2877}},
        // The southern world map of 720 x 360 pixels: x0 = 5400, kx = 30,
        // x = 30 x 151.2 + 5400; miller(-80) = -104.9880, so ky = 5400 /
        // 104.9880 = 51.4345, and miller(33.85) = 35.1856 gives y =
        // nearest(1809.75).
        {"southern world map at 33.85 S", edges(1, -180, 180, -80, 0), 10800, 5400, -33.85, 151.2, {9936, 1810}},
        {"southern world map, south edge", edges(1, -180, 180, -80, 0), 10800, 5400, -80, 180, {10800, 5400}},
        {"southern world map, north edge", edges(1, -180, 180, -80, 0), 10800, 5400, 0, -180, {0, 0}},
        {"far east saturates", kLinear, kW, kH, 50, 1e300, {kMax, 3000}},
        {"far west saturates", kLinear, kW, kH, 50, -1e300, {kMin, 3000}},
        {"far south saturates", kLinear, kW, kH, -1e300, 5, {4500, kMax}},
        {"tiny span saturates", edges(0, 0, 1e-300, 40, 60), kW, kH, 50, 1, {kMax, 3000}},
    };
    for (const auto& c : cases) {
        const auto point = projectToMap(c.map, c.w, c.h, c.lat, c.lon);
        ASSERT_TRUE(point) << c.legend;
        EXPECT_EQ(*point, c.expected) << c.legend << ": got " << point->x << ", " << point->y;
    }
}

TEST(ProjectToMap, NoPointWithoutAProjection) {
    const struct {
        const char* legend;
        MapInfo map;
        double lat;
        MapFault fault;
    } cases[] = {
        {"linear without width", edges(0, 10, 10, 40, 60), 50, MapFault::noSpan},
        {"linear without height", edges(0, -10, 20, 50, 50), 50, MapFault::noSpan},
        {"Miller without width", edges(1, 10, 10, 40, 60), 50, MapFault::noSpan},
        {"Miller without height", edges(1, -10, 20, 50, 50), 50, MapFault::noSpan},
        {"Miller north edge without ordinate", edges(1, -10, 20, 40, 120), 50, MapFault::noMillerOrdinate},
        {"Miller south edge without ordinate", edges(1, -10, 20, -120, 60), 50, MapFault::noMillerOrdinate},
        {"Miller latitude 113 S", kMiller, -113, MapFault::none},
        {"Miller latitude 113 N", kMiller, 113, MapFault::none},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mapFault(c.map), c.fault) << c.legend;
        EXPECT_EQ(isPlottable(c.map), c.fault == MapFault::none) << c.legend;
        EXPECT_EQ(mapScale(c.map, kW, kH).has_value(), c.fault == MapFault::none) << c.legend;
        EXPECT_FALSE(projectToMap(c.map, kW, kH, c.lat, 5)) << c.legend;
    }
}

TEST(CurrentMap, OnlyARecordOfTheTable) {
    GlobalVars vars;
    EXPECT_EQ(currentMap(vars), nullptr);
    vars.curMap = 1;
    EXPECT_EQ(currentMap(vars), nullptr) << "empty table";
    vars.maps.resize(2);
    vars.mapCount = 1;
    EXPECT_EQ(currentMap(vars), &vars.maps[1]);
    vars.curMap = 2;
    EXPECT_EQ(currentMap(vars), nullptr) << "beyond the count";
    vars.curMap = 0;
    EXPECT_EQ(currentMap(vars), nullptr) << "index 0 is not used";
}

}  // namespace
