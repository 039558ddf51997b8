#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>

#include "support/nmea_builder.h"
#include "support/started_form.h"

namespace {

constexpr int32_t at(int32_t h, int32_t m, int32_t s) { return (h * 60 + m) * 60 + s; }

// A form showing seven satellites, on the sky plot and on the map, with a fix.
struct ShowingSatellites : StartedForm {
    ShowingSatellites() {
        GlobalVars& vars = form.vars;
        vars.hasFix = true;
        vars.usedSats = "|7||9|";
        vars.curLat = 52.0;
        vars.satsInView = 7;
        for (int32_t i = 0; i < 7; ++i) {
            int32_t azimuth = 40 * i;
            form.dispsatellite(i, 7 + 2 * i, 30, azimuth, 40 - i);
            form.projSatellite[static_cast<std::size_t>(i)].visible = true;
        }
        form.imgNOFIX.visible = false;
        form.imgGPSFIX.visible = true;
        form.img3D.visible = true;
        form.imgAUTO.visible = true;
        form.GPSPointer1.visible = true;
        form.MDLat[0].value("N");
    }

    bool cleared() const {
        bool all = form.vars.satsInView == 0;
        for (std::size_t i = 0; i < 12; ++i) {
            all = all && !form.Satellite[i].visible && !form.projSatellite[i].visible &&
                  form.lblSatNum[i].caption.empty() && form.lblSigStrength[i].caption == "0";
        }
        return all;
    }
};

TEST(Watchdog, ClearsMoreThan5SecondsAfterTheLastGsv) {
    const struct {
        const char* legend;
        std::optional<int32_t> lastGsv;
        int32_t now;
        bool clears;
    } cases[] = {
        {"1 second on", at(12, 0, 0), at(12, 0, 1), false},
        {"5 seconds on", at(12, 0, 0), at(12, 0, 5), false},
        {"6 seconds on", at(12, 0, 0), at(12, 0, 6), true},
        {"an hour on", at(12, 0, 0), at(13, 0, 0), true},
        {"none yet, in the morning", std::nullopt, at(10, 15, 0), true},
        {"none yet, 4 seconds after midnight", std::nullopt, at(0, 0, 4), false},
        {"none yet, 5 seconds after midnight", std::nullopt, at(0, 0, 5), false},
        {"none yet, 6 seconds after midnight", std::nullopt, at(0, 0, 6), true},
        {"none yet, last second of the day", std::nullopt, at(23, 59, 59), true},
        {"before midnight", at(23, 59, 50), at(23, 59, 56), true},
        {"before midnight, 5 seconds on", at(23, 59, 50), at(23, 59, 55), false},
        // Across midnight the silence counts on into the new day.
        {"3 seconds across midnight", at(23, 59, 58), at(0, 0, 1), false},
        {"6 seconds across midnight", at(23, 59, 58), at(0, 0, 4), true},
        {"12 seconds across midnight", at(23, 59, 58), at(0, 0, 10), true},
        {"5 seconds, at midnight", at(23, 59, 55), at(0, 0, 0), false},
        {"6 seconds, at midnight", at(23, 59, 54), at(0, 0, 0), true},
        {"a clock set back a little counts as nearly a day", at(12, 0, 10), at(12, 0, 8), true},
    };
    for (const auto& c : cases) {
        ShowingSatellites f;
        ASSERT_FALSE(f.cleared()) << c.legend;
        ASSERT_TRUE(f.form.projSatellite[0].visible) << c.legend;
        f.form.vars.lastGSVTime = c.lastGsv;
        f.clock.now = c.now;
        f.form.tbIncoming.setText("$GPGSV\r\n");
        const std::string used = f.form.vars.usedSats;

        f.form.Timer1_Timer();
        EXPECT_EQ(f.cleared(), c.clears) << c.legend;
        if (!c.clears) {
            EXPECT_EQ(f.form.vars.satsInView, 7) << c.legend;
            EXPECT_EQ(f.form.lblSatNum[6].caption, "19") << c.legend;
            EXPECT_TRUE(f.form.Satellite[6].visible) << c.legend;
            EXPECT_TRUE(f.form.projSatellite[0].visible) << c.legend;
        }
        // What the watchdog never touches.
        EXPECT_EQ(f.form.vars.lastGSVTime, c.lastGsv) << c.legend;
        EXPECT_TRUE(f.form.vars.hasFix) << c.legend;
        EXPECT_EQ(f.form.vars.usedSats, used) << c.legend;
        EXPECT_TRUE(f.form.imgGPSFIX.visible) << c.legend;
        EXPECT_TRUE(f.form.img3D.visible) << c.legend;
        EXPECT_TRUE(f.form.imgAUTO.visible) << c.legend;
        EXPECT_FALSE(f.form.imgNOFIX.visible) << c.legend;
        EXPECT_TRUE(f.form.GPSPointer1.visible) << c.legend;
        EXPECT_NEAR(f.form.vars.curLat, 52.0, 1e-12) << c.legend;
        EXPECT_EQ(f.form.MDLat[0].value(), "N") << c.legend;
        EXPECT_EQ(f.form.tbIncoming.text(), "$GPGSV\r\n") << c.legend;
    }
}

TEST(Watchdog, OnlyGsvKeepsTheSatellitesAlive) {
    ShowingSatellites f;
    f.clock.set(10, 15, 0);
    f.form.vars.lastGSVTime = at(10, 14, 50);
    for (int32_t tick = 0; tick < 3; ++tick) {
        f.clock.now = at(10, 15, tick);
        f.form.parseNMEA(nmea("GPGGA,101500,5300.000,N,00600.000,E,2,08,0.9,10.0,M,46.9,M,,"));
        f.form.parseNMEA(nmea("GPGSA,A,2,07,09,,,,,,,,,,,2.5,1.3,2.1"));
        f.form.Timer1_Timer();
        EXPECT_TRUE(f.cleared()) << tick;
        EXPECT_TRUE(f.form.imgDGPSFix.visible) << tick;
        EXPECT_TRUE(f.form.img2D.visible) << tick;
        EXPECT_NEAR(f.form.vars.curLat, 53.0, 1e-12) << tick;
    }
    // The next $GPGSV brings them back, and its time keeps them.
    f.form.parseNMEA(nmea("GPGSV,1,1,01,07,30,090,40"));
    f.clock.now = at(10, 15, 7);
    f.form.Timer1_Timer();
    EXPECT_EQ(f.form.vars.satsInView, 1);
    EXPECT_TRUE(f.form.Satellite[0].visible);
}

}  // namespace
