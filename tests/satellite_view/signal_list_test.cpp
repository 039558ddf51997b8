#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "satellite_view/satellite_view_fixture.h"

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

TEST(SignalList, StartUpGeometryIsTheDesigns) {
    const SatelliteViewFixture fx;
    EXPECT_EQ(fx.form.vars.maxBarWidth, 1425);
    EXPECT_EQ(fx.form.vars.skyCenterX, 1990);
    EXPECT_EQ(fx.form.vars.skyCenterY, 1870);
}

TEST(SignalList, BarWidthIsTheSnrShareOfFullScale) {
    const struct {
        const char* legend;
        int32_t snr;
        float width;
        float tolerance;
    } cases[] = {
        {"full scale", 99, 1425, 0},
        {"45", 45, 647.73f, 0.005f},
        {"1", 1, 14.39f, 0.005f},
        {"beyond full scale", 120, 1727.27f, 0.005f},
        {"0", 0, 0, 0},
        {"negative gives no bar", -5, 0, 0},
        {"most negative gives no bar", kMin, 0, 0},
        {"saturated product", kMax, static_cast<float>(2147483647.0 / 99), 0},
    };
    for (const auto& c : cases) {
        SatelliteViewFixture fx;
        fx.form.dispSatStrength(4, 9, c.snr);
        EXPECT_NEAR(fx.form.barSignalStrength[4].width, c.width, c.tolerance) << c.legend;
    }
}

TEST(SignalList, CaptionsAreDecimalTexts) {
    SatelliteViewFixture fx;
    // Fields as the sentence gives them, through the one number rule.
    const int32_t prn = GlobalFuncs::toInt32(GlobalFuncs::textToNumber("07"));
    const int32_t snr = GlobalFuncs::toInt32(GlobalFuncs::textToNumber("05"));
    fx.form.dispSatStrength(0, prn, snr);
    EXPECT_EQ(fx.form.lblSatNum[0].caption, "7");
    EXPECT_EQ(fx.form.lblSigStrength[0].caption, "5");

    const struct {
        const char* legend;
        int32_t prn, snr;
        const char* prnCaption;
        const char* snrCaption;
    } cases[] = {
        {"no satellite", 0, 0, "", "0"},
        {"negative PRN", -3, 20, "", "20"},
        {"negative SNR", 14, -5, "14", "-5"},
        {"largest", kMax, kMax, "2147483647", "2147483647"},
    };
    for (const auto& c : cases) {
        fx.form.dispSatStrength(1, c.prn, c.snr);
        EXPECT_EQ(fx.form.lblSatNum[1].caption, c.prnCaption) << c.legend;
        EXPECT_EQ(fx.form.lblSigStrength[1].caption, c.snrCaption) << c.legend;
    }
}

TEST(SignalList, RowColoursFollowTheState) {
    const struct {
        const char* legend;
        int32_t prn, snr;
        const char* usedSats;
        Colour prnText, snrText, barFill, barBorder;
    } cases[] = {
        {"used", 5, 40, "|5||12|", kDarkGreen, kDarkGreen, kGreen, kGreen},
        {"tracked", 5, 40, "|15|", kDarkGreen, kDarkGreen, kBlack, kGreen},
        {"used PRN without signal", 5, 0, "|5|", kRed, kBlack, kBlack, kBlack},
        {"negative SNR", 5, -1, "|5|", kRed, kBlack, kBlack, kBlack},
        {"no PRN with a signal", 0, 30, "", kDarkGreen, kDarkGreen, kBlack, kGreen},
    };
    for (const auto& c : cases) {
        SatelliteViewFixture fx;
        fx.form.vars.usedSats = c.usedSats;
        fx.form.dispSatStrength(11, c.prn, c.snr);
        const mainForm& f = fx.form;
        EXPECT_EQ(f.lblSatNum[11].foreColor, c.prnText) << c.legend;
        EXPECT_EQ(f.lblSigStrength[11].foreColor, c.snrText) << c.legend;
        EXPECT_EQ(f.barSignalStrength[11].fillColor, c.barFill) << c.legend;
        EXPECT_EQ(f.barSignalStrength[11].borderColor, c.barBorder) << c.legend;
    }
}

TEST(SignalList, ClearSignalBarsKeepsTheDesignedSnrTextInBlack) {
    SatelliteViewFixture fx;
    mainForm& f = fx.form;
    f.vars.usedSats = "|3|";
    int32_t azimuth = 40;
    f.dispsatellite(2, 3, 50, azimuth, 44);
    const DiscLook disc = lookOf(f.Satellite[2]);

    f.clearSignalBars();
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(f.lblSatNum[i].caption, "") << "row " << i;
        EXPECT_EQ(f.barSignalStrength[i].width, 0) << "row " << i;
        EXPECT_EQ(f.barSignalStrength[i].borderColor, kBlack) << "row " << i;
        EXPECT_EQ(f.barSignalStrength[i].fillColor, kBlack) << "row " << i;
        EXPECT_EQ(f.lblSigStrength[i].foreColor, kBlack) << "row " << i;
        EXPECT_EQ(f.lblSigStrength[i].caption, i == 2 ? "44" : "99") << "row " << i;
        EXPECT_EQ(f.lblSatNum[i].foreColor, i == 2 ? kDarkGreen : kGreen) << "row " << i;
    }
    EXPECT_EQ(lookOf(f.Satellite[2]), disc) << "the sky plot is not touched";
}

TEST(SignalList, ClearSatellitesEmptiesRowsAndSkyButNotTheMap) {
    SatelliteViewFixture fx;
    mainForm& f = fx.form;
    for (int32_t i = 0; i < 12; ++i) {
        int32_t azimuth = 30 * i;
        f.dispsatellite(i, i + 1, 20, azimuth, 35);
    }
    f.projSatellite[3].visible = true;
    f.projSatellite[7].visible = true;

    f.clearSatellites();
    for (std::size_t i = 0; i < 12; ++i) {
        const RowLook row{"", kRed, 0, kBlack, kBlack, "0", kBlack};
        EXPECT_EQ(lookOf(f).rows[i], row) << "row " << i;
        EXPECT_FALSE(f.Satellite[i].visible) << "sky disc " << i;
        EXPECT_EQ(f.projSatellite[i].visible, i == 3 || i == 7) << "map disc " << i;
    }
}

TEST(SignalList, SlotsOutsideTheTwelveChangeNothing) {
    for (int32_t slot : {-1, 12, 13, kMin, kMax}) {
        SatelliteViewFixture fx;
        mainForm& f = fx.form;
        fx.useMap(-180, 180, -90, 90);
        f.vars.hasFix = true;
        int32_t azimuth = 0;
        f.dispsatellite(0, 4, 30, azimuth, 30);
        const ViewLook before = lookOf(f);

        f.dispSatStrength(slot, 5, 40);
        azimuth = 100;
        f.dispsatellite(slot, 5, 40, azimuth, 40);
        EXPECT_EQ(azimuth, 10) << "slot " << slot << ": the azimuth is still handed on shifted";
        f.dispProjSat(slot, 5, 0, 0, 40, azimuth, 40);
        f.setProjSat(slot, 0, 0);
        EXPECT_EQ(lookOf(f), before) << "slot " << slot;
    }
}

}  // namespace
