#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "satellite_view/sat_geometry.h"
#include "satellite_view/satellite_view_fixture.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// A world map of 10 twips to the degree (a picture of 240 x 120 pixels),
// scrolled so that its top-left corner stands at (-500, -200) in the
// viewport: a point (lat, lon) is at X = 1300 + 10 lon and Y = 700 - 10 lat.
struct MapDiscsTest : ::testing::Test {
    SatelliteViewFixture fx;
    mainForm& f = fx.form;

    MapDiscsTest() {
        fx.useMap(-180, 180, -90, 90);
        f.imgMap.setPicture(Picture{"/maps/world.png", 240, 120, PictureSource::file});
        f.imgMap.left = -500;
        f.imgMap.top = -200;
        f.vars.hasFix = true;
    }

    /// Places a satellite as the interpreter does: the sky plot first, then
    /// the map with the azimuth the sky plot left.
    void place(int32_t slot, int32_t prn, double lat, double lon, int32_t elevation, int32_t azimuth, int32_t snr) {
        f.dispsatellite(slot, prn, elevation, azimuth, snr);
        f.dispProjSat(slot, prn, lat, lon, elevation, azimuth, snr);
    }
};

TEST(ViewAngles, NadirAndCentralAngleByElevation) {
    const struct {
        int32_t elevation;
        double nadir, central;
    } cases[] = {
        {0, 13.8838, 76.1162}, {10, 13.6687, 66.3313}, {30, 11.9938, 48.0062},
        {45, 9.7688, 35.2312}, {60, 6.8908, 23.1092},  {-5, 13.8299, 81.1701},
    };
    for (const auto& c : cases) {
        const ViewAngles v = viewAngles(c.elevation);
        EXPECT_NEAR(v.nadir_deg, c.nadir, 5e-5) << "elevation " << c.elevation;
        EXPECT_NEAR(v.central_deg, c.central, 5e-5) << "elevation " << c.elevation;
    }
    EXPECT_NEAR(viewAngles(90).nadir_deg, 0, 1e-8) << "zenith";
    EXPECT_NEAR(viewAngles(90).central_deg, 0, 1e-8) << "zenith";
}

TEST(SubSatellitePoint, OffsetsByTheCentralAngleAlongTheAzimuth) {
    const struct {
        const char* legend;
        double lat, lon;
        int32_t elevation, azimuth;
        double latS, lonS;
    } cases[] = {
        {"east at 30", 52.0, 5.0, 30, 90, 52.0, 53.0062},
        {"south at 45", 52.0, 5.0, 45, 180, 16.7688, 5.0},
        {"west at 45", 52.0, 5.0, 45, 270, 52.0, -30.2312},
        {"over the pole, not folded", 52.0, 5.0, 0, 0, 128.1162, 5.0},
        {"over the date line, not wrapped", 0.0, 170.0, 10, 90, 0.0, 236.3313},
        {"zenith is the receiver", -33.5, 151.25, 90, 123, -33.5, 151.25},
    };
    for (const auto& c : cases) {
        const GeoPoint p = subSatellitePoint(c.lat, c.lon, c.elevation, azimuthLess90(c.azimuth));
        EXPECT_NEAR(p.latitude, c.latS, 5e-5) << c.legend;
        EXPECT_NEAR(p.longitude, c.lonS, 5e-5) << c.legend;
    }
}

TEST_F(MapDiscsTest, WorkedExamplePlacesThreeDiscs) {
    place(0, 7, 52.0, 5.0, 30, 90, 40);
    place(1, 8, 52.0, 5.0, 45, 180, 40);
    place(2, 9, 52.0, 5.0, 45, 270, 40);
    const struct {
        const char* legend;
        float left, top;
        const char* caption;
    } cases[] = {
        {"(52.0000, 53.0062)", 1830 - 127.5f, 180 - 127.5f, "7"},
        {"(16.7688, 5.0000)", 1350 - 127.5f, 532 - 127.5f, "8"},
        {"(52.0000, -30.2312)", 998 - 127.5f, 180 - 127.5f, "9"},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        const Satellite& disc = f.projSatellite[i];
        EXPECT_EQ(disc.left, cases[i].left) << cases[i].legend;
        EXPECT_EQ(disc.top, cases[i].top) << cases[i].legend;
        EXPECT_EQ(disc.Caption(), cases[i].caption) << cases[i].legend;
        EXPECT_TRUE(disc.visible) << cases[i].legend;
    }
    for (std::size_t i = 3; i < 12; ++i) {
        EXPECT_FALSE(f.projSatellite[i].visible) << "disc " << i;
    }
}

TEST_F(MapDiscsTest, TheDrawnDiscStands30TwipsAboveAndLeftOfThePoint) {
    place(4, 3, 0.0, 0.0, 90, 0, 30);  // the receiver's own point: X 1300, Y 700
    const Satellite& disc = f.projSatellite[4];
    EXPECT_EQ(disc.left, 1300 - 127.5f);
    EXPECT_EQ(disc.top, 700 - 127.5f);
    const ElementBox& icon = disc.satIcon().box;
    EXPECT_EQ(disc.left + icon.left_twips + icon.width_twips / 2, 1300 - 30);
    EXPECT_EQ(disc.top + icon.top_twips + icon.height_twips / 2, 700 - 30);
}

TEST_F(MapDiscsTest, EveryEdgeBelongsToTheMap) {
    // From (40, 10) at elevation 30 and azimuth 45 the point has a fraction
    // in both coordinates; each case puts one edge exactly on it, or just
    // inside it, the others 20 degrees away.
    const GeoPoint p = subSatellitePoint(40, 10, 30, azimuthLess90(45));
    const struct {
        const char* legend;
        double west, east, south, north;
        bool shown;
    } cases[] = {
        {"on the north edge", p.longitude - 20, p.longitude + 20, p.latitude - 20, p.latitude, true},
        {"on the south edge", p.longitude - 20, p.longitude + 20, p.latitude, p.latitude + 20, true},
        {"on the east edge", p.longitude - 20, p.longitude, p.latitude - 20, p.latitude + 20, true},
        {"on the west edge", p.longitude, p.longitude + 20, p.latitude - 20, p.latitude + 20, true},
        {"beyond the north edge", p.longitude - 20, p.longitude + 20, p.latitude - 20,
         std::nextafter(p.latitude, -kInf), false},
        {"beyond the south edge", p.longitude - 20, p.longitude + 20, std::nextafter(p.latitude, kInf),
         p.latitude + 20, false},
        {"beyond the east edge", p.longitude - 20, std::nextafter(p.longitude, -kInf), p.latitude - 20,
         p.latitude + 20, false},
        {"beyond the west edge", std::nextafter(p.longitude, kInf), p.longitude + 20, p.latitude - 20,
         p.latitude + 20, false},
    };
    for (const auto& c : cases) {
        f.projSatellite[5].visible = !c.shown;
        fx.useMap(c.west, c.east, c.south, c.north);
        place(5, 21, 40, 10, 30, 45, 30);
        EXPECT_EQ(f.projSatellite[5].visible, c.shown) << c.legend;
    }
}

TEST_F(MapDiscsTest, PointsOffTheMapHideTheDiscAndKeepItsLook) {
    const struct {
        const char* legend;
        double lat, lon;
        int32_t elevation, azimuth;
    } cases[] = {
        {"over the north pole", 52.0, 5.0, 0, 0},
        {"over the date line", 0.0, 170.0, 10, 90},
    };
    for (const auto& c : cases) {
        fx.useMap(-180, 180, -90, 90);
        place(3, 14, 10, 10, 45, 45, 30);
        const DiscLook shown = lookOf(f.projSatellite[3]);
        ASSERT_TRUE(shown.visible) << c.legend;

        place(3, 15, c.lat, c.lon, c.elevation, c.azimuth, 0);
        DiscLook hidden = shown;
        hidden.visible = false;
        EXPECT_EQ(lookOf(f.projSatellite[3]), hidden) << c.legend;
    }
    // The same points on a map that reaches them.
    fx.useMap(-180, 240, -90, 130);
    place(3, 15, 52.0, 5.0, 0, 0, 30);
    EXPECT_TRUE(f.projSatellite[3].visible) << "at latitude 128.1162";
    place(3, 15, 0.0, 170.0, 10, 90, 30);
    EXPECT_TRUE(f.projSatellite[3].visible) << "at longitude 236.3313";
}

TEST_F(MapDiscsTest, MapsThatCannotBePlottedOnHideTheDisc) {
    // The zenith point of (0, 0) lies inside the edges of every map here.
    const struct {
        const char* legend;
        int32_t curMap;
        double west, east, south, north;
        int32_t projType;
        bool picture;
    } cases[] = {
        {"no map record", 2, -180, 180, -90, 90, 0, true},
        {"map 0", 0, -180, 180, -90, 90, 0, true},
        {"no width", 1, 0, 0, -90, 90, 0, true},
        {"no picture", 1, -180, 180, -90, 90, 0, false},
        {"a Miller north edge without an ordinate", 1, -180, 180, -90, 120, 1, true},
    };
    for (const auto& c : cases) {
        fx.useMap(-180, 180, -90, 90);
        f.imgMap.setPicture(Picture{"/maps/world.png", 240, 120, PictureSource::file});
        place(6, 30, 10, 10, 45, 45, 30);
        const DiscLook shown = lookOf(f.projSatellite[6]);
        ASSERT_TRUE(shown.visible) << c.legend;

        fx.useMap(c.west, c.east, c.south, c.north);
        f.vars.maps[1].projType = c.projType;
        f.vars.curMap = c.curMap;
        if (!c.picture) {
            f.imgMap.setPicture(Picture{});
        }
        place(6, 31, 0, 0, 90, 0, 30);
        DiscLook hidden = shown;
        hidden.visible = false;
        EXPECT_EQ(lookOf(f.projSatellite[6]), hidden) << c.legend;
    }
}

TEST_F(MapDiscsTest, DiscColoursAndCaptionFollowTheState) {
    const struct {
        const char* legend;
        int32_t prn, snr;
        const char* usedSats;
        const char* caption;
        Colour fill, border, text;
    } cases[] = {
        {"used", 12, 40, "|5||12|", "12", kDarkGreen, kGreen, kBlack},
        {"tracked", 12, 40, "|5|", "12", kBlack, kGreen, kGreen},
        {"not tracked though used", 12, 0, "|12|", "12", kBlack, kRed, kRed},
        {"PRN 0", 0, 25, "", "0", kBlack, kGreen, kGreen},
    };
    for (const auto& c : cases) {
        f.vars.usedSats = c.usedSats;
        place(10, c.prn, 20, 20, 60, 300, c.snr);
        const Satellite& disc = f.projSatellite[10];
        EXPECT_EQ(disc.Caption(), c.caption) << c.legend;
        EXPECT_EQ(disc.FillColor(), c.fill) << c.legend;
        EXPECT_EQ(disc.BorderColor(), c.border) << c.legend;
        EXPECT_EQ(disc.TextColor(), c.text) << c.legend;
        EXPECT_TRUE(disc.visible) << c.legend;
    }
}

TEST_F(MapDiscsTest, WithoutAFixEveryDiscStaysAsItWas) {
    place(0, 1, 10, 10, 45, 0, 30);
    place(1, 2, 10, 10, 45, 90, 0);
    place(2, 3, 52.0, 5.0, 0, 0, 30);  // off the map: hidden with a caption
    const ViewLook before = lookOf(f);
    ASSERT_TRUE(before.map[0].visible && before.map[1].visible && !before.map[2].visible);

    f.vars.hasFix = false;
    f.dispProjSat(0, 9, 20, 20, 30, 0, 40);          // a shown disc, a point on the map
    f.dispProjSat(1, 9, 52.0, 5.0, 0, -90, 40);       // a shown disc, a point off the map
    f.dispProjSat(2, 9, 20, 20, 30, 0, 40);           // a hidden disc
    f.dispProjSat(3, 9, 20, 20, 30, 0, 40);           // a disc never shown
    EXPECT_EQ(lookOf(f), before);
}

TEST_F(MapDiscsTest, DiscsStayWhereTheMapWasWhenPlaced) {
    place(7, 5, 0.0, 0.0, 90, 0, 30);
    f.imgMap.left = -800;  // a later scroll
    f.imgMap.top = 100;
    EXPECT_EQ(f.projSatellite[7].left, 1300 - 127.5f);
    EXPECT_EQ(f.projSatellite[7].top, 700 - 127.5f);

    place(7, 5, 0.0, 0.0, 90, 0, 30);
    EXPECT_EQ(f.projSatellite[7].left, 1000 - 127.5f);
    EXPECT_EQ(f.projSatellite[7].top, 1000 - 127.5f);
}

TEST_F(MapDiscsTest, SetProjSatMovesOnlyTheDisc) {
    f.vars.curLat = 1.5;
    f.vars.curLong = 2.5;
    f.imgMap.left = -500.5f;  // a fractional edge: X = 1299.5 + 10 lon, made whole
    const ViewLook before = lookOf(f);
    const float pointerLeft = f.GPSPointer1.left;

    f.setProjSat(8, -12.34, 45.67);  // X 1756.2 -> 1756, Y 823.4 -> 823
    ViewLook expected = before;
    expected.map[8].left = 1756 - 127.5f;
    expected.map[8].top = 823 - 127.5f;
    EXPECT_EQ(lookOf(f), expected);
    EXPECT_EQ(f.vars.curLat, 1.5);
    EXPECT_EQ(f.vars.curLong, 2.5);
    EXPECT_EQ(f.imgMap.left, -500.5f);
    EXPECT_EQ(f.GPSPointer1.left, pointerLeft);
}

TEST_F(MapDiscsTest, SetProjSatUsesTheMapsProjection) {
    // Miller cylindrical from 80 south to 80 north: latitude 52 lies 409
    // twips down the picture, where the linear map has it at 380.
    fx.useMap(-180, 180, -80, 80);
    f.vars.maps[1].projType = 1;
    f.setProjSat(9, 52.0, 5.0);
    EXPECT_EQ(f.projSatellite[9].left, 1350 - 127.5f);
    EXPECT_EQ(f.projSatellite[9].top, -200 + 409 - 127.5f);
}

TEST_F(MapDiscsTest, HideProjSatsHidesAndChangesNothingElse) {
    const ViewLook untouched = lookOf(f);
    f.hideProjSats();
    EXPECT_EQ(lookOf(f), untouched) << "nothing shown, nothing changes";

    place(0, 1, 10, 10, 45, 0, 30);
    place(11, 2, 10, 10, 45, 90, 40);
    ViewLook expected = lookOf(f);
    for (DiscLook& disc : expected.map) {
        disc.visible = false;
    }
    f.hideProjSats();
    EXPECT_EQ(lookOf(f), expected);
}

TEST_F(MapDiscsTest, MalformedNumbersSaturateInsteadOfOverflowing) {
    // -INT32_MIN does not fit: the negation saturates; elevations far out
    // land far off the map.
    f.dispProjSat(0, 1, 10, 10, 45, std::numeric_limits<int32_t>::min(), 30);
    EXPECT_TRUE(f.projSatellite[0].visible) << "the point stays within 35.3 degrees";
    f.dispProjSat(1, 1, 10, 10, std::numeric_limits<int32_t>::max(), 0, 30);
    EXPECT_FALSE(f.projSatellite[1].visible);
}

}  // namespace
