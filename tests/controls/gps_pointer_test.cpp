#include <gtest/gtest.h>

#include "controls/gps_pointer.h"

namespace {

int visibleLines(const GPSPointer& p) {
    int n = 0;
    for (const LineElement& line : p.lines()) {
        n += line.Visible ? 1 : 0;
    }
    return n;
}

TEST(GPSPointer, ANewInstanceShowsAllLinesAndIsStill) {
    const GPSPointer p;
    EXPECT_EQ(GPSPointer::ProgId, "Orbalin.GPSPointer");
    EXPECT_EQ(p.width(), 255);
    EXPECT_EQ(p.height(), 255);
    EXPECT_TRUE(p.blinkOn());
    EXPECT_EQ(visibleLines(p), 12);
    EXPECT_EQ(p.Timer1().interval_ms, 0);
    for (const LineElement& line : p.lines()) {
        EXPECT_EQ(line.BorderColor, 0x00FEFEFEu);
    }
}

TEST(GPSPointer, EachTickFlipsThePhaseOfAllTwelveLines) {
    GPSPointer p;
    p.AnimStart();
    EXPECT_EQ(p.Timer1().interval_ms, 300);
    p.Timer1_Timer();
    EXPECT_FALSE(p.blinkOn());
    EXPECT_EQ(visibleLines(p), 0);
    p.Timer1_Timer();
    EXPECT_TRUE(p.blinkOn());
    EXPECT_EQ(visibleLines(p), 12);
}

TEST(GPSPointer, StopInTheHiddenPhaseKeepsLinesHiddenUntilTheTickAfterRestart) {
    GPSPointer p;
    p.visible = true;
    p.AnimStart();
    p.Timer1_Timer();
    p.AnimStop();
    EXPECT_EQ(p.Timer1().interval_ms, 0);
    EXPECT_EQ(visibleLines(p), 0);
    EXPECT_TRUE(p.visible) << "stopping hides nothing of the control itself";

    p.AnimStart();
    EXPECT_EQ(p.Timer1().interval_ms, 300);
    EXPECT_EQ(visibleLines(p), 0) << "restart resumes from the hidden phase";
    p.Timer1_Timer();
    EXPECT_EQ(visibleLines(p), 12);
}

TEST(GPSPointer, RepeatedStartOrStopChangesNothing) {
    GPSPointer p;
    p.AnimStart();
    p.Timer1_Timer();
    p.AnimStart();
    EXPECT_EQ(p.Timer1().interval_ms, 300);
    EXPECT_FALSE(p.blinkOn());

    p.AnimStop();
    p.AnimStop();
    EXPECT_EQ(p.Timer1().interval_ms, 0);
    EXPECT_FALSE(p.blinkOn());
}

TEST(GPSPointer, HidingTheControlStopsNothing) {
    GPSPointer p;
    p.AnimStart();
    p.visible = false;
    EXPECT_EQ(p.Timer1().interval_ms, 300);
    EXPECT_TRUE(p.blinkOn());
}

TEST(GPSPointer, AnyRequestedSizeEndsAt255Twips) {
    const struct {
        const char* legend;
        float width, height;
    } cases[] = {
        {"wider", 600, 255}, {"taller", 255, 900}, {"zero", 0, 0},
        {"smaller", 100, 50}, {"fractional", 254.5f, 255.5f}, {"its own size", 255, 255},
    };
    for (const auto& c : cases) {
        GPSPointer p;
        p.resize(c.width, c.height);
        EXPECT_EQ(p.width(), 255) << c.legend;
        EXPECT_EQ(p.height(), 255) << c.legend;
    }
}

}  // namespace
