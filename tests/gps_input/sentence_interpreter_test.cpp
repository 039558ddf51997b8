#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "support/started_form.h"
#include "support/nmea_builder.h"

namespace {

// Everything the interpreter may touch, as one text, so "nothing changed"
// is one comparison.
std::string describe(const mainForm& f) {
    std::ostringstream s;
    const GlobalVars& v = f.vars;
    s << "inView " << v.satsInView << " fix " << v.hasFix << " used " << v.usedSats << " at " << v.curLat << ","
      << v.curLong << " gsv " << v.lastGSVTime.value_or(-1) << "\nicons " << f.imgNOFIX.visible
      << f.imgGPSFIX.visible << f.imgDGPSFix.visible << f.img2D.visible << f.img3D.visible << f.imgAUTO.visible
      << " pointer " << f.GPSPointer1.visible << f.GPSPointer1.Timer1().interval_ms << "\nslots";
    for (std::size_t i = 0; i < 12; ++i) {
        s << " [" << f.lblSatNum[i].caption << "/" << f.lblSigStrength[i].caption << " " << f.Satellite[i].visible
          << f.Satellite[i].Caption() << " " << f.projSatellite[i].visible << "]";
    }
    s << "\ncells";
    for (std::size_t i = 0; i < f.MDLat.size(); ++i) {
        s << " " << f.MDLat[i].value();
    }
    return s.str();
}

// Slots shown as if by an earlier $GPGSV, to see which ones a sentence empties.
void fillSlots(mainForm& f) {
    for (std::size_t i = 0; i < 12; ++i) {
        f.lblSatNum[i].caption = "99";
        f.lblSigStrength[i].caption = "50";
        f.Satellite[i].visible = true;
        f.projSatellite[i].visible = true;
    }
}

void expectEmpty(const mainForm& f, std::size_t slot, const std::string& legend) {
    EXPECT_EQ(f.lblSatNum[slot].caption, "") << legend << " slot " << slot;
    EXPECT_EQ(f.lblSigStrength[slot].caption, "0") << legend << " slot " << slot;
    EXPECT_FALSE(f.Satellite[slot].visible) << legend << " slot " << slot;
    EXPECT_FALSE(f.projSatellite[slot].visible) << legend << " slot " << slot;
}

void expectUntouched(const mainForm& f, std::size_t slot, const std::string& legend) {
    EXPECT_EQ(f.lblSatNum[slot].caption, "99") << legend << " slot " << slot;
    EXPECT_EQ(f.lblSigStrength[slot].caption, "50") << legend << " slot " << slot;
    EXPECT_TRUE(f.Satellite[slot].visible) << legend << " slot " << slot;
    EXPECT_TRUE(f.projSatellite[slot].visible) << legend << " slot " << slot;
}

void expectShown(const mainForm& f, std::size_t slot, const std::string& prn, const std::string& snr,
                 const std::string& legend) {
    EXPECT_EQ(f.lblSatNum[slot].caption, prn) << legend << " slot " << slot;
    EXPECT_EQ(f.lblSigStrength[slot].caption, snr) << legend << " slot " << slot;
    EXPECT_TRUE(f.Satellite[slot].visible) << legend << " slot " << slot;
    EXPECT_EQ(f.Satellite[slot].Caption(), prn) << legend << " slot " << slot;
}

class Interpreter : public ::testing::Test {
protected:
    StartedForm fx;
    mainForm& form = fx.form;

    void apply(const std::string& body) { form.parseNMEA(nmea(body)); }
};

TEST_F(Interpreter, ASetOfThreeFillsItsSlotsAndEveryMessageEmptiesTheRest) {
    fx.clock.set(14, 30, 5);
    const std::string messages[] = {
        "GPGSV,3,1,09,03,90,111,00,04,00,090,30,06,45,180,41,13,06,292,00",
        "GPGSV,3,2,09,14,25,170,00,16,57,208,39,18,67,296,40,19,40,246,00",
        "GPGSV,3,3,09,22,42,067,42,24,10,100,30,25,11,110,31,26,12,120,32",
    };
    for (const std::string& m : messages) {
        fillSlots(form);
        apply(m);
        for (std::size_t slot = 9; slot < 12; ++slot) {
            expectEmpty(form, slot, m);
        }
    }
    EXPECT_EQ(form.vars.satsInView, 9);
    EXPECT_EQ(form.vars.lastGSVTime, (14 * 60 + 30) * 60 + 5);
    for (std::size_t slot = 0; slot < 8; ++slot) {
        expectUntouched(form, slot, "message 3");  // left to messages 1 and 2
    }
    expectShown(form, 8, "22", "42", "message 3");

    // Each message places its own four: PRN, elevation, azimuth and SNR in
    // their places (sky plot centre 1990, 1870; the disc 195 twips wide).
    StartedForm first;
    first.form.parseNMEA(nmea(messages[0]));
    const struct {
        std::size_t slot;
        std::string prn;
        std::string snr;
        float left, top;
    } placed[] = {
        {0, "3", "0", 1990 - 97.5f, 1870 - 97.5f},          // elevation 90: the centre
        {1, "4", "30", 1990 + 1350 - 97.5f, 1870 - 97.5f},  // elevation 0, east
        {2, "6", "41", 1990 - 97.5f, 1870 + 675 - 97.5f},   // elevation 45, south
        {3, "13", "0", 1990 - 1168 - 97.5f, 1870 - 472 - 97.5f},  // elevation 6, azimuth 292
    };
    for (const auto& p : placed) {
        expectShown(first.form, p.slot, p.prn, p.snr, "message 1");
        EXPECT_FLOAT_EQ(first.form.Satellite[p.slot].left, p.left) << p.slot;
        EXPECT_FLOAT_EQ(first.form.Satellite[p.slot].top, p.top) << p.slot;
    }
    for (std::size_t slot = 9; slot < 12; ++slot) {
        expectEmpty(first.form, slot, "message 1");
    }
}

TEST_F(Interpreter, TheCountDecidesWhichSlotsAreEmptiedAndFilled) {
    struct Drawn {
        std::size_t slot;
        const char* prn;
        const char* snr;
    };
    const struct {
        const char* legend;
        std::string body;
        int32_t inView;
        std::vector<std::size_t> emptied;   // the others keep what they showed
        std::vector<Drawn> drawn;
    } cases[] = {
        {"none in view", "GPGSV,1,1,00", 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {}},
        {"none in view, satellites listed", "GPGSV,1,1,00,03,03,111,40", 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {}},
        {"twelve in view", "GPGSV,3,3,12,22,42,067,42,24,10,100,30,25,11,110,31,26,12,120,32", 12, {},
         {{8, "22", "42"}, {9, "24", "30"}, {10, "25", "31"}, {11, "26", "32"}}},
        {"a negative count empties from slot 0", "GPGSV,1,1,-3,03,03,111,40", -3,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {}},
        {"more than twelve: slots past 11 are skipped", "GPGSV,4,4,16,30,42,067,42,31,10,100,30,32,11,110,31,33,12,120,32",
         16, {}, {}},
        {"message number 0 names slots below 0", "GPGSV,3,0,11,03,03,111,40,04,15,270,41", 11, {11}, {}},
        {"no message number", "GPGSV,3,,11,03,03,111,40,04,15,270,41", 11, {11}, {}},
        {"message 1.5 starts two slots on", "GPGSV,3,1.5,11,03,03,111,40,04,15,270,41,06,01,010,42,13,06,292,43", 11,
         {11}, {{2, "3", "40"}, {3, "4", "41"}, {4, "6", "42"}, {5, "13", "43"}}},
        {"message 3 of 10 stops at the count", "GPGSV,3,3,10,22,42,067,42,24,10,100,30,25,11,110,31", 10, {10, 11},
         {{8, "22", "42"}, {9, "24", "30"}}},
        // The second satellite's fields lie past the star: no PRN, SNR 0.
        {"fields end at the first star", "GPGSV,1,1,02,03,03,111,40*00,04,15,270,41", 2,
         {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {{0, "3", "40"}, {1, "", "0"}}},
    };
    for (const auto& c : cases) {
        StartedForm f;
        fillSlots(f.form);
        f.form.parseNMEA(nmea(c.body));
        EXPECT_EQ(f.form.vars.satsInView, c.inView) << c.legend;
        std::array<const Drawn*, 12> drawn{};
        for (const Drawn& d : c.drawn) {
            drawn[d.slot] = &d;
        }
        for (std::size_t slot = 0; slot < 12; ++slot) {
            if (std::find(c.emptied.begin(), c.emptied.end(), slot) != c.emptied.end()) {
                expectEmpty(f.form, slot, c.legend);
            } else if (drawn[slot] == nullptr) {
                expectUntouched(f.form, slot, c.legend);
            } else {
                EXPECT_EQ(f.form.lblSatNum[slot].caption, drawn[slot]->prn) << c.legend << " slot " << slot;
                EXPECT_EQ(f.form.lblSigStrength[slot].caption, drawn[slot]->snr) << c.legend << " slot " << slot;
                EXPECT_TRUE(f.form.Satellite[slot].visible) << c.legend << " slot " << slot;
            }
        }
    }
}

TEST_F(Interpreter, MapDiscsTakeTheAzimuthLess90OnTheMapPageOnly) {
    const std::string fix = "GPGGA,120000,5200.000,N,00500.000,E,1,08,0.9,10.0,M,46.9,M,,";
    const std::string gsv = "GPGSV,1,1,02,07,30,090,40,09,45,180,00";
    apply(fix);
    ASSERT_TRUE(form.vars.hasFix);

    // The same satellites placed directly, with the azimuth less 90.
    StartedForm reference;
    reference.form.parseNMEA(nmea(fix));
    reference.form.dispProjSat(0, 7, 52.0, 5.0, 30, 0, 40);
    reference.form.dispProjSat(1, 9, 52.0, 5.0, 45, 90, 0);

    const struct {
        const char* legend;
        bool toggle;
        int32_t page;
        bool drawn;
    } cases[] = {
        {"toggle off", false, 0, false},
        {"data page", true, 1, false},
        {"map page", true, 0, true},
    };
    for (const auto& c : cases) {
        form.vars.showSatProj = c.toggle;
        form.vars.curPage = c.page;
        form.hideProjSats();
        for (std::size_t i = 0; i < 2; ++i) {
            form.Satellite[i].visible = false;
        }
        apply(gsv);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_TRUE(form.Satellite[i].visible) << c.legend << " sky disc " << i;
            EXPECT_EQ(form.projSatellite[i].visible, c.drawn) << c.legend << " map disc " << i;
            if (c.drawn) {
                const ::Satellite& disc = form.projSatellite[i];
                const ::Satellite& want = reference.form.projSatellite[i];
                EXPECT_TRUE(want.visible) << i;
                EXPECT_FLOAT_EQ(disc.left, want.left) << c.legend << " map disc " << i;
                EXPECT_FLOAT_EQ(disc.top, want.top) << c.legend << " map disc " << i;
                EXPECT_EQ(disc.Caption(), want.Caption()) << c.legend << " map disc " << i;
                EXPECT_EQ(disc.FillColor(), want.FillColor()) << c.legend << " map disc " << i;
            }
        }
    }
}

TEST_F(Interpreter, FixDataSetsTheIconsTheCrosshairAndThePosition) {
    const struct {
        const char* legend;
        std::string quality;
        bool fix;
        bool gps, dgps;
    } cases[] = {
        {"GPS fix", "1", true, true, false},
        {"DGPS fix", "2", true, false, true},
        {"no fix", "0", false, false, false},
        {"01 is not 1", "01", false, false, false},
        {"a blank is no fix", " 1", false, false, false},
        {"empty quality", "", false, false, false},
        {"estimated", "6", false, false, false},
    };
    for (const auto& c : cases) {
        StartedForm f;
        mainForm& m = f.form;
        // What an earlier fix left: every icon shown, a position, map discs.
        m.parseNMEA(nmea("GPGGA,120000,5000.000,S,00600.000,W,1,08,0.9,10.0,M,46.9,M,,"));
        for (PictureControl* icon : {&m.imgNOFIX, &m.imgGPSFIX, &m.imgDGPSFix, &m.img2D, &m.img3D, &m.imgAUTO}) {
            icon->visible = true;
        }
        m.projSatellite[3].visible = true;
        m.parseNMEA(nmea("GPGGA,123519,4807.038,N,01131.000,E," + c.quality + ",08,0.9,545.4,M,46.9,M,,"));

        EXPECT_EQ(m.vars.hasFix, c.fix) << c.legend;
        EXPECT_EQ(m.imgNOFIX.visible, !c.fix) << c.legend;
        EXPECT_EQ(m.imgGPSFIX.visible, c.gps) << c.legend;
        EXPECT_EQ(m.imgDGPSFix.visible, c.dgps) << c.legend;
        EXPECT_EQ(m.img2D.visible, c.fix) << c.legend;  // kept with a fix, hidden without
        EXPECT_EQ(m.img3D.visible, c.fix) << c.legend;
        EXPECT_TRUE(m.imgAUTO.visible) << c.legend;
        EXPECT_EQ(m.GPSPointer1.visible, c.fix) << c.legend;
        EXPECT_EQ(m.GPSPointer1.Timer1().interval_ms, c.fix ? 300 : 0) << c.legend;
        EXPECT_EQ(m.projSatellite[3].visible, c.fix) << c.legend;
        if (c.fix) {
            EXPECT_NEAR(m.vars.curLat, 48.1173, 5e-7) << c.legend;
            EXPECT_NEAR(m.vars.curLong, 11.516667, 5e-7) << c.legend;
            const std::vector<std::string> cells = {"N", "4", "8", "DEGREES", "0", "7", "QUOTE", "0", "2", "DQUOTE"};
            for (std::size_t i = 0; i < cells.size(); ++i) {
                EXPECT_EQ(m.MDLat[i].value(), cells[i]) << c.legend << " latitude cell " << i;
            }
            EXPECT_EQ(m.MDLong[0].value(), "E") << c.legend;
            EXPECT_EQ(m.MDLong[1].value(), "1") << c.legend;
        } else {
            // The last position stays.
            EXPECT_DOUBLE_EQ(m.vars.curLat, -50.0) << c.legend;
            EXPECT_DOUBLE_EQ(m.vars.curLong, -6.0) << c.legend;
            EXPECT_EQ(m.MDLat[0].value(), "S") << c.legend;
        }
    }
}

TEST(InterpreterAndMap, NoDiscAndNoCrosshairWithoutAMapToPlotOn) {
    const struct {
        const char* legend;
        const char* picture;  // the map record's file; nullptr: the started form's own, which loads
        int32_t projType;
        double north;
        bool plotted;
    } cases[] = {
        {"the map is there", nullptr, 0, 90, true},
        {"a missing picture", "/nowhere/Maps/gone.png", 0, 90, false},
        // (0, 0) and the points the two satellites give lie inside its edges.
        {"a Miller north edge without an ordinate", nullptr, 1, 120, false},
    };
    for (const auto& c : cases) {
        StartedForm f;
        mainForm& m = f.form;
        MapInfo& map = m.vars.maps[1];
        if (c.picture != nullptr) {
            map.fileName = c.picture;
        }
        map.projType = c.projType;
        map.north = c.north;
        m.showMap(map.fileName, 0, 0);
        ASSERT_EQ(m.imgMap.picture().empty(), c.picture != nullptr) << c.legend;
        m.vars.showSatProj = true;
        m.vars.curPage = 0;
        m.GPSPointer1.visible = true;

        m.parseNMEA(nmea("GPGGA,120000,0000.000,N,00000.000,E,1,08,0.9,10.0,M,46.9,M,,"));
        m.parseNMEA(nmea("GPGSV,1,1,02,07,30,090,40,09,45,180,00"));
        ASSERT_TRUE(m.vars.hasFix) << c.legend;
        EXPECT_EQ(m.GPSPointer1.visible, c.plotted) << c.legend;
        EXPECT_EQ(m.GPSPointer1.Timer1().interval_ms, c.plotted ? 300 : 0) << c.legend;
        for (std::size_t i = 0; i < 12; ++i) {
            EXPECT_EQ(m.projSatellite[i].visible, c.plotted && i < 2) << c.legend << " map disc " << i;
        }
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_TRUE(m.Satellite[i].visible) << c.legend << " sky disc " << i;
        }
    }
}

TEST_F(Interpreter, FixModeAndSatellitesUsed) {
    const struct {
        const char* legend;
        std::string fields;
        std::string used;
        bool autoMode;
        bool twoD, threeD;  // fix icons of the mode; without one, the no-fix display
    } cases[] = {
        {"3D, automatic", "A,3,04,05,,09,,,,,,,,,2.5,1.3,2.1", "|4||5||9|", true, false, true},
        {"2D, manual", "M,2,12,05,,,,,,,,,,,2.5,1.3,2.1", "|12||5|", false, true, false},
        {"lower-case a is not automatic", "a,3,04,,,,,,,,,,,,2.5,1.3,2.1", "|4|", false, false, true},
        {"AA is not automatic", "AA,3,04", "|4|", false, false, true},
        {"A and a blank is not automatic", "A ,3,04", "|4|", false, false, true},
        {"no fix keeps its PRNs", "A,1,04,05,06,07,08,09,10,11,12,13,14,15,2.5,1.3,2.1",
         "|4||5||6||7||8||9||10||11||12||13||14||15|", true, false, false},
        {"empty fields", "A,3", "", true, false, true},
        {"the sixteenth field is no PRN", "A,3,,,,,,,,,,,,,16", "", true, false, true},
        {"fix mode 03 is no mode", "A,03,04", "|4|", true, false, false},
        {"a negative PRN", "A,3,-7", "|-7|", true, false, true},
    };
    for (const auto& c : cases) {
        StartedForm f;
        mainForm& m = f.form;
        m.parseNMEA(nmea("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,"));
        m.vars.usedSats = "|99|";
        m.projSatellite[2].visible = true;
        m.img2D.visible = true;
        m.img3D.visible = true;
        m.parseNMEA(nmea("GPGSA," + c.fields));

        EXPECT_EQ(m.vars.usedSats, c.used) << c.legend;
        EXPECT_EQ(m.imgAUTO.visible, c.autoMode) << c.legend;
        EXPECT_EQ(m.img2D.visible, c.twoD) << c.legend;
        EXPECT_EQ(m.img3D.visible, c.threeD) << c.legend;
        const bool mode = c.twoD || c.threeD;
        EXPECT_EQ(m.imgNOFIX.visible, !mode) << c.legend;
        EXPECT_EQ(m.imgGPSFIX.visible, mode) << c.legend;  // as the $GPGGA left it, or hidden
        EXPECT_FALSE(m.imgDGPSFix.visible) << c.legend;
        EXPECT_EQ(m.GPSPointer1.visible, mode) << c.legend;
        EXPECT_EQ(m.GPSPointer1.Timer1().interval_ms, mode ? 300 : 0) << c.legend;
        // Only $GPGGA decides the fix and the map discs.
        EXPECT_TRUE(m.vars.hasFix) << c.legend;
        EXPECT_TRUE(m.projSatellite[2].visible) << c.legend;
        EXPECT_NEAR(m.vars.curLat, 48.1173, 5e-7) << c.legend;
    }
}

TEST_F(Interpreter, OtherSentencesChangeNothing) {
    apply("GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
    apply("GPGSV,1,1,02,07,30,090,40,09,45,180,00");
    const std::string before = describe(form);
    const std::string sentences[] = {
        nmea("gpgga,123519,5107.038,N,01131.000,E,0,08,0.9,545.4,M,46.9,M,,"),
        nmea("GNGGA,123519,5107.038,N,01131.000,E,0,08,0.9,545.4,M,46.9,M,,"),
        nmea("GLGSV,1,1,00"),
        nmea("GPGSV"),
        nmea("GPRMC,123519,V,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W"),
        nmea("GPGSV ,1,1,00"),
        "GPGSA,A,1\r\n",
        "$GPGGA",
        "$",
        "",
        "38.4,M,,*4F\r\n",
        std::string("$GPG\0SA,A,1", 11),
    };
    for (const std::string& s : sentences) {
        form.parseNMEA(s);
        EXPECT_EQ(describe(form), before) << s;
    }
}

}  // namespace
