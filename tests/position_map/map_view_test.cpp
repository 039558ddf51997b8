#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "position_map/map_edges.h"
#include "support/form_fixture.h"
#include "support/started_form.h"
#include "support/temp_folder.h"

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr const char* kFile = "/maps/example.png";

MapInfo record(const std::string& file, int32_t projType, double west, double east, double south, double north) {
    MapInfo map = edges(projType, west, east, south, north);
    map.fileName = file;
    map.mapName = "Example";
    return map;
}

// The worked example: a 600 x 400-pixel picture (9000 x 6000 twips) from
// 10 W to 20 E and 40 N to 60 N, in the 5055 x 4080 viewport of the start-up.
class MapView : public ::testing::Test {
protected:
    MapView() {
        form.pMap.width = 5055;
        form.pMap.height = 4080;
        fx.pictures.addFile(kFile, 600, 400);
    }

    void useMap(const MapInfo& map) {
        form.vars.maps = {MapInfo{}, map};
        form.vars.mapCount = 1;
        form.vars.curMap = 1;
    }

    // The map shown as the start-up shows it, but with the crosshair hidden
    // so that it stays at (left, top).
    void showStill(const MapInfo& map, int32_t left = 0, int32_t top = 0) {
        useMap(map);
        form.GPSPointer1.visible = false;
        form.showMap(map.fileName, left, top);
        form.GPSPointer1.visible = true;
    }

    FormFixture fx;
    mainForm& form = fx.form;
};

const MapInfo kLinear = record(kFile, 0, -10, 20, 40, 60);
const MapInfo kMiller = record(kFile, 1, -10, 20, 40, 60);

struct Placement {
    float mapLeft, mapTop;
    float pointerLeft, pointerTop;
};

void expectPlacement(const mainForm& form, const Placement& p, const std::string& legend) {
    EXPECT_EQ(form.imgMap.left, p.mapLeft) << legend;
    EXPECT_EQ(form.imgMap.top, p.mapTop) << legend;
    EXPECT_EQ(form.GPSPointer1.left, p.pointerLeft) << legend;
    EXPECT_EQ(form.GPSPointer1.top, p.pointerTop) << legend;
}

TEST_F(MapView, ScrollsThePositionTowardsTheMiddle) {
    const struct {
        const char* legend;
        MapInfo map;
        double lat, lon;
        Placement expected;
    } cases[] = {
        // (4500, 3000): L = nearest(2527.5 - 4500) = -1972, the half to the even number.
        {"middle of the map", kLinear, 50, 5, {-1972, -960, 2400.5f, 1912.5f}},
        // (3675, 1350): T = 690 is clamped to 0.
        {"near the top edge", kLinear, 55.5, 2.25, {-1148, 0, 2399.5f, 1222.5f}},
        // (9000, 6000): the picture's bottom-right corner flush with the viewport's.
        {"south-east corner", kLinear, 40, 20, {-3945, -1920, 4927.5f, 3952.5f}},
        // (0, 0): the picture's top-left corner stays on the viewport's.
        {"north-west corner", kLinear, 60, -10, {0, 0, -127.5f, -127.5f}},
        // (3000, 18000), far below the picture: its bottom edge flush with the viewport's.
        {"position 0, 0 of the start-up", kLinear, 0, 0, {-472, -1920, 2400.5f, 15952.5f}},
        // (4500, 3177)
        {"Miller map", kMiller, 50, 5, {-1972, -1137, 2400.5f, 1912.5f}},
    };
    for (const auto& c : cases) {
        showStill(c.map);
        form.plotPosition(c.lat, c.lon, true);
        EXPECT_EQ(form.vars.curLat, c.lat) << c.legend;
        EXPECT_EQ(form.vars.curLong, c.lon) << c.legend;
        expectPlacement(form, c.expected, c.legend);
    }
}

TEST_F(MapView, AMillerMapWhoseNorthEdgeIsTheEquatorScrolls) {
    // 1440 x 900 pixels, 180 W to 180 E and 80 S to 0: x0 = 10800, kx = 60;
    // miller(-80) = -104.9880 makes ky = 13500 / 104.9880 = 128.5862, and
    // miller(33.85) = 35.1856 puts 33.85 S, 151.2 E at (19872, 4524).
    // L = nearest(2527.5 - 19872) = -17344 is raised to 5055 - 21600 = -16545;
    // T = nearest(2040 - 4524) = -2484; the crosshair's centre (3327, 2040).
    const std::string file = "/maps/south.png";
    fx.pictures.addFile(file, 1440, 900);
    showStill(record(file, 1, -180, 180, -80, 0));
    form.plotPosition(-33.85, 151.2, true);
    expectPlacement(form, {-16545, -2484, 3199.5f, 1912.5f}, "33.85 S, 151.2 E");
}

TEST_F(MapView, APictureSmallerThanTheViewportSitsAtItsBottomRight) {
    showStill(kLinear);
    form.imgMap.width = 3000;
    form.imgMap.height = 2000;
    for (const auto& [lat, lon] : {std::pair{50.0, 5.0}, {60.0, -10.0}, {40.0, 20.0}, {0.0, 0.0}}) {
        form.plotPosition(lat, lon, true);
        EXPECT_EQ(form.imgMap.left, 2055) << lat << ", " << lon;
        EXPECT_EQ(form.imgMap.top, 2080) << lat << ", " << lon;
    }
}

TEST_F(MapView, WithoutCentringOnlyTheCrosshairMoves) {
    showStill(kLinear, -100, -200);
    form.plotPosition(50, 5, false);
    EXPECT_EQ(form.vars.curLat, 50);
    EXPECT_EQ(form.vars.curLong, 5);
    // (4500, 3000) from the picture's place as it stands.
    expectPlacement(form, {-100, -200, 4400 - 127.5f, 2800 - 127.5f}, "not centred");
}

TEST_F(MapView, ShowMapLoadsThePictureAtItsOwnSize) {
    // Crosshair hidden: the picture stays where it is put.
    showStill(kLinear, -100, -200);
    EXPECT_TRUE(form.imgMap.visible);
    EXPECT_EQ(form.imgMap.picture(), (Picture{kFile, 600, 400, PictureSource::file}));
    EXPECT_EQ(form.imgMap.width, 9000);
    EXPECT_EQ(form.imgMap.height, 6000);
    expectPlacement(form, {-100, -200, 0, 0}, "crosshair hidden");
    EXPECT_EQ(form.vars.mapProblem, "");

    // Crosshair shown: the picture ends scrolled for the current position.
    form.vars.curLat = 50;
    form.vars.curLong = 5;
    form.showMap(kFile, -100, -200);
    EXPECT_TRUE(form.imgMap.visible);
    expectPlacement(form, {-1972, -960, 2400.5f, 1912.5f}, "crosshair shown");

    // At start-up the crosshair is still shown and the position is 0, 0.
    const StartedForm startUp({"example.png,Example,0,-10,20,40,60\r\n", "example.png", 600, 400});
    expectPlacement(startUp.form, {-472, -1920, 2400.5f, 15952.5f}, "start-up");
}

TEST_F(MapView, AMapWithoutAProjectionIsNotPlottedOn) {
    const struct {
        const char* legend;
        MapInfo map;
        std::string problem;
    } cases[] = {
        {"no width", record(kFile, 0, 10, 10, 40, 60), "its edges span no width or no height"},
        {"no height", record(kFile, 1, -10, 20, 50, 50), "its edges span no width or no height"},
        {"Miller edge without ordinate", record(kFile, 1, -10, 20, 40, 120),
         "a Miller map's edges must lie between -90 and 90 degrees"},
    };
    for (const auto& c : cases) {
        form.GPSPointer1.left = 700;
        form.GPSPointer1.top = 800;
        form.vars.curLat = 50;
        form.vars.curLong = 5;
        useMap(c.map);
        form.showMap(kFile, -100, -200);
        EXPECT_EQ(form.vars.mapProblem, "Map 1 of /nowhere/Maps/maps.all (/maps/example.png) is not plotted on: " +
                                            c.problem + ".")
            << c.legend;
        // The picture is shown where it was put, and the crosshair stays.
        EXPECT_TRUE(form.imgMap.visible) << c.legend;
        EXPECT_EQ(form.imgMap.width, 9000) << c.legend;
        expectPlacement(form, {-100, -200, 700, 800}, c.legend);

        form.plotPosition(55.5, 2.25, true);
        EXPECT_EQ(form.vars.curLat, 55.5) << c.legend;
        EXPECT_EQ(form.vars.curLong, 2.25) << c.legend;
        expectPlacement(form, {-100, -200, 700, 800}, c.legend);
    }
}

TEST_F(MapView, APositionWithoutMillerOrdinateMovesNothing) {
    showStill(kMiller);
    form.plotPosition(50, 5, true);
    const Placement before{form.imgMap.left, form.imgMap.top, form.GPSPointer1.left, form.GPSPointer1.top};
    for (double lat : {113.0, -113.0}) {
        form.plotPosition(lat, 5, true);
        EXPECT_EQ(form.vars.curLat, lat);
        expectPlacement(form, before, "latitude " + std::to_string(lat));
    }
}

TEST_F(MapView, CoordinatesAndScrollPositionsSaturate) {
    const struct {
        const char* legend;
        double lat, lon;
        Placement expected;
    } cases[] = {
        // x saturates at the top of the range; the picture goes as far left as it can.
        {"far east", 50, 1e300, {-3945, -960, static_cast<float>(kMax - 3945) - 127.5f, 1912.5f}},
        // x at the bottom of the range: L = nearest(2527.5 - x) saturates, then is clamped to 0.
        {"far west", 50, -1e300, {0, -960, static_cast<float>(kMin) - 127.5f, 1912.5f}},
        {"far south", -1e300, 5, {-1972, -1920, 2400.5f, static_cast<float>(kMax - 1920) - 127.5f}},
        {"far north", 1e300, 5, {-1972, 0, 2400.5f, static_cast<float>(kMin) - 127.5f}},
    };
    for (const auto& c : cases) {
        showStill(kLinear);
        form.plotPosition(c.lat, c.lon, true);
        expectPlacement(form, c.expected, c.legend);
    }
}

TEST_F(MapView, AnUnreadablePictureLeavesTheViewportEmpty) {
    form.GPSPointer1.left = 700;
    form.GPSPointer1.top = 800;
    useMap(record("/maps/missing.png", 0, -10, 20, 40, 60));
    form.showMap("/maps/missing.png", 0, 0);
    EXPECT_EQ(form.vars.mapProblem,
              "Map picture /maps/missing.png cannot be read (No such file or directory); the map page stays empty.");
    EXPECT_FALSE(form.imgMap.visible);
    EXPECT_TRUE(form.imgMap.picture().empty());

    form.plotPosition(50, 5, true);
    EXPECT_EQ(form.vars.curLat, 50);
    EXPECT_EQ(form.vars.curLong, 5);
    expectPlacement(form, {0, 0, 700, 800}, "after a position");
    EXPECT_FALSE(form.imgMap.visible);
}

TEST_F(MapView, ABadRecordIsNamedShortAndPrintable) {
    const std::string folder = form.mapFolder() + "/";
    const std::string forty(40, 'n');
    const struct {
        const char* legend;
        std::string fileName;
        std::string shown;
    } cases[] = {
        {"8 KB of NUL bytes", folder + std::string(8192, '\0'), folder + std::string(40, '?') + "..."},
        {"control characters", folder + "a\tb\x7f" "c\x85" "d\x1b" "e\x9f.png", folder + "a?b?c?d?e?.png"},
        {"Latin-1 letters stay", folder + "\xe9t\xe9 \xa0\xff.png", folder + "\xe9t\xe9 \xa0\xff.png"},
        {"40 characters", folder + forty, folder + forty},
        {"41 characters", folder + forty + "x", folder + forty + "..."},
        {"outside the map folder", "/elsewhere/" + forty, ("/elsewhere/" + forty).substr(0, 40) + "..."},
    };
    for (const auto& c : cases) {
        useMap(record(c.fileName, 0, -10, 20, 40, 60));
        form.showMap(c.fileName, 0, 0);
        EXPECT_EQ(form.vars.mapProblem, "Map picture " + c.shown +
                                            " cannot be read (No such file or directory); the map page stays empty.")
            << c.legend;

        fx.pictures.addFile(c.fileName, 600, 400);
        useMap(record(c.fileName, 0, 10, 10, 40, 60));
        form.showMap(c.fileName, 0, 0);
        EXPECT_EQ(form.vars.mapProblem, "Map 1 of /nowhere/Maps/maps.all (" + c.shown +
                                            ") is not plotted on: its edges span no width or no height.")
            << c.legend;
    }
}

TEST(MapViewWithoutMap, NoMapRecordLeavesTheViewportEmpty) {
    const struct {
        const char* legend;
        const char* index;  // nullptr: no index file
        std::string problem;
    } cases[] = {
        {"no index", nullptr, " cannot be read; the map page stays empty."},
        {"index without maps", "# nothing but a comment\r\n\r\n", " names no map; the map page stays empty."},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        if (c.index != nullptr) {
            folder.write("Maps/maps.all", c.index);
        }
        FormFixture fx(folder.path().string());
        mainForm& form = fx.form;
        form.readMapIndex();
        form.vars.curMap = 1;
        form.GPSPointer1.left = 700;
        form.showMap("", 0, 0);
        EXPECT_EQ(form.vars.mapProblem, "Map index " + form.mapIndexPath() + c.problem) << c.legend;
        EXPECT_EQ(fx.pictures.loads, 0) << c.legend;
        EXPECT_FALSE(form.imgMap.visible) << c.legend;
        EXPECT_TRUE(form.imgMap.picture().empty()) << c.legend;

        form.plotPosition(50, 5, true);
        EXPECT_EQ(form.vars.curLat, 50) << c.legend;
        EXPECT_EQ(form.GPSPointer1.left, 700) << c.legend;
    }
}

}  // namespace
