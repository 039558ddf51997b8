#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "satellite_view/satellite_view_fixture.h"

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

struct SkyCase {
    const char* legend;
    int32_t elevation, azimuth;
    int32_t dx, dy;  // the disc's centre from the plot centre, twips
};

TEST(SkyPlot, PlacesTheDiscByElevationAndAzimuth) {
    const SkyCase cases[] = {
        {"zenith", 90, 0, 0, 0},
        {"zenith whatever the azimuth", 90, 123, 0, 0},
        {"north horizon", 0, 0, 0, -1350},
        {"east horizon", 0, 90, 1350, 0},
        {"south at 45", 45, 180, 0, 675},
        {"west at 10", 10, 270, -1200, 0},
        {"north-east at 30", 30, 45, 636, -636},
        {"below the horizon, not clamped", -5, 300, -1234, -712},
        {"beyond the zenith, not clamped", 100, 10, -26, 148},
    };
    for (const auto& c : cases) {
        SatelliteViewFixture fx;
        int32_t azimuth = c.azimuth;
        fx.form.dispsatellite(6, 17, c.elevation, azimuth, 30);
        const Satellite& disc = fx.form.Satellite[6];
        EXPECT_EQ(disc.left, 1990 + c.dx - 97.5f) << c.legend;
        EXPECT_EQ(disc.top, 1870 + c.dy - 97.5f) << c.legend;
        EXPECT_TRUE(disc.visible) << c.legend;
        EXPECT_EQ(disc.Caption(), "17") << c.legend;
    }
}

TEST(SkyPlot, CentresOnTheDiscsCurrentSize) {
    SatelliteViewFixture fx;
    fx.form.Satellite[8].width = 300;
    fx.form.Satellite[8].height = 101;
    int32_t azimuth = 90;
    fx.form.dispsatellite(8, 2, 0, azimuth, 30);
    EXPECT_EQ(fx.form.Satellite[8].left, 1990 + 1350 - 150);
    EXPECT_EQ(fx.form.Satellite[8].top, 1870 - 50.5f);
}

TEST(SkyPlot, LeavesTheAzimuthLess90InTheCallersVariable) {
    const struct {
        int32_t before, after;
    } cases[] = {{0, -90}, {90, 0}, {359, 269}, {kMin, kMin}, {kMax, kMax - 90}};
    for (const auto& c : cases) {
        SatelliteViewFixture fx;
        int32_t azimuth = c.before;
        fx.form.dispsatellite(0, 1, 45, azimuth, 30);
        EXPECT_EQ(azimuth, c.after) << "from " << c.before;
    }
    SatelliteViewFixture fx;
    int32_t azimuth = 359;
    fx.form.dispsatellite(0, 1, 45, azimuth, 30);
    fx.form.dispsatellite(0, 1, 45, azimuth, 30);
    EXPECT_EQ(azimuth, 179) << "a second call shifts it again";
    EXPECT_EQ(fx.form.Satellite[0].left, 1990 - 675 - 97.5f) << "placed at azimuth 269";
}

TEST(SkyPlot, ColoursTheDiscAndItsRowByState) {
    const struct {
        const char* legend;
        int32_t prn, snr;
        const char* usedSats;
        Colour fill, border, text;
        Colour barFill;
    } cases[] = {
        {"used", 12, 40, "|5||12|", kDarkGreen, kGreen, kBlack, kGreen},
        {"tracked", 12, 40, "|5|", kBlack, kGreen, kGreen, kBlack},
        {"not tracked though used", 12, 0, "|12|", kBlack, kRed, kRed, kBlack},
    };
    for (const auto& c : cases) {
        SatelliteViewFixture fx;
        fx.form.vars.usedSats = c.usedSats;
        int32_t azimuth = 200;
        fx.form.dispsatellite(9, c.prn, 25, azimuth, c.snr);
        const Satellite& disc = fx.form.Satellite[9];
        EXPECT_EQ(disc.FillColor(), c.fill) << c.legend;
        EXPECT_EQ(disc.BorderColor(), c.border) << c.legend;
        EXPECT_EQ(disc.TextColor(), c.text) << c.legend;
        EXPECT_TRUE(disc.visible) << c.legend << ": shown even without a signal";
        EXPECT_EQ(fx.form.barSignalStrength[9].fillColor, c.barFill) << c.legend << ": the row is drawn too";
        EXPECT_EQ(fx.form.lblSatNum[9].caption, "12") << c.legend;
        EXPECT_EQ(fx.form.lblSigStrength[9].caption, std::to_string(c.snr)) << c.legend;
    }
}

TEST(SkyPlot, PrnZeroShowsZeroOnTheDiscOnly) {
    SatelliteViewFixture fx;
    int32_t azimuth = 10;
    fx.form.dispsatellite(5, 0, 60, azimuth, 20);
    EXPECT_EQ(fx.form.Satellite[5].Caption(), "0");
    EXPECT_EQ(fx.form.lblSatNum[5].caption, "");
}

TEST(SkyPlot, MalformedNumbersSaturateInsteadOfOverflowing) {
    // The elevation product saturates at the 32-bit ends; the disc's centre
    // then stands the radius that gives away from the plot centre.
    const struct {
        const char* legend;
        int32_t elevation, azimuth;
        double radius;
    } cases[] = {
        {"largest elevation", kMax, 0, 23859579},
        {"smallest elevation", kMin, 90, 23862279},
        {"smallest azimuth", 45, kMin, 675},
        {"largest both", kMax, kMax, 23859579},
    };
    for (const auto& c : cases) {
        SatelliteViewFixture fx;
        int32_t azimuth = c.azimuth;
        fx.form.dispsatellite(1, 3, c.elevation, azimuth, 30);
        const Satellite& disc = fx.form.Satellite[1];
        const double dx = disc.left + 97.5 - 1990;
        const double dy = disc.top + 97.5 - 1870;
        EXPECT_NEAR(std::hypot(dx, dy), c.radius, 3) << c.legend;
        EXPECT_TRUE(disc.visible) << c.legend;
    }
}

}  // namespace
