#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/satellite.h"

namespace {

constexpr Colour kLightGreen = 0x0080FF80;
constexpr Colour kRed = rgb(255, 0, 0);
constexpr Colour kHighlightText = 0x8000000E;

std::vector<Colour> rimColours(const Satellite& s) {
    std::vector<Colour> colours;
    for (const LineElement& line : s.lines()) {
        colours.push_back(line.BorderColor);
    }
    return colours;
}

const std::vector<Colour> kAllLightGreen(4, kLightGreen);

struct Recorder {
    std::vector<std::string> names;
    PropertyChangedSink sink() {
        return [this](std::string_view name) { names.emplace_back(name); };
    }
};

TEST(Satellite, ANewInstanceShowsTheDesignValues) {
    const Satellite s;
    EXPECT_EQ(Satellite::ProgId, "Orbalin.Satellite");
    EXPECT_EQ(s.BorderColor(), kLightGreen);
    EXPECT_EQ(s.FillColor(), 0u);
    EXPECT_EQ(s.TextColor(), kHighlightText);
    EXPECT_EQ(s.Caption(), "00");
    EXPECT_EQ(rimColours(s), kAllLightGreen);
    EXPECT_EQ(s.satIcon().box.width_twips, 195);
    EXPECT_EQ(s.satIcon().box.height_twips, 195);
    EXPECT_EQ(s.width, 210);
    EXPECT_EQ(s.height, 210);
}

TEST(Satellite, SettersStoreNotifyAndOnlyBorderColorRecoloursTheRim) {
    const struct {
        const char* legend;
        void (*set)(Satellite&);
        const char* notified;
        Colour border, fill, text;
        std::string caption;
        Colour rim;
    } cases[] = {
        {"border red", [](Satellite& s) { s.BorderColor(kRed); }, "BorderColor", kRed, 0, kHighlightText, "00", kRed},
        {"fill blue", [](Satellite& s) { s.FillColor(rgb(0, 0, 255)); }, "FillColor", kLightGreen, rgb(0, 0, 255),
         kHighlightText, "00", kLightGreen},
        {"text black", [](Satellite& s) { s.TextColor(0); }, "TextColor", kLightGreen, 0, 0, "00", kLightGreen},
        {"caption 12", [](Satellite& s) { s.Caption("12"); }, "Caption", kLightGreen, 0, kHighlightText, "12",
         kLightGreen},
        {"empty caption", [](Satellite& s) { s.Caption(""); }, "Caption", kLightGreen, 0, kHighlightText, "",
         kLightGreen},
        {"any 32-bit colour", [](Satellite& s) { s.FillColor(0xFFFFFFFF); }, "FillColor", kLightGreen, 0xFFFFFFFF,
         kHighlightText, "00", kLightGreen},
    };
    for (const auto& c : cases) {
        Satellite s;
        Recorder recorder;
        s.setPropertyChangedSink(recorder.sink());
        c.set(s);
        EXPECT_EQ(recorder.names, std::vector<std::string>{c.notified}) << c.legend;
        EXPECT_EQ(s.BorderColor(), c.border) << c.legend;
        EXPECT_EQ(s.FillColor(), c.fill) << c.legend;
        EXPECT_EQ(s.TextColor(), c.text) << c.legend;
        EXPECT_EQ(s.Caption(), c.caption) << c.legend;
        EXPECT_EQ(s.satNum().Caption, c.caption) << c.legend;
        EXPECT_EQ(rimColours(s), std::vector<Colour>(4, c.rim)) << c.legend;
    }
}

TEST(Satellite, SavingDefaultsStoresNothing) {
    const Satellite s;
    PropertyBag bag;
    s.UserControl_WriteProperties(bag);
    for (const char* name : {"BorderColor", "FillColor", "TextColor", "Caption"}) {
        EXPECT_FALSE(bag.find(name)) << name;
    }

    Satellite restored;
    restored.UserControl_ReadProperties(bag);
    EXPECT_EQ(restored.BorderColor(), kLightGreen);
    EXPECT_EQ(restored.FillColor(), 0u);
    EXPECT_EQ(restored.TextColor(), kHighlightText);
    EXPECT_EQ(restored.Caption(), "00");
}

TEST(Satellite, SavesChangedValuesAndRestoresThem) {
    Satellite s;
    s.BorderColor(kRed);
    s.FillColor(rgb(1, 2, 3));
    s.TextColor(kHighlightText);
    s.Caption("");
    PropertyBag bag;
    s.UserControl_WriteProperties(bag);
    EXPECT_EQ(bag.find("BorderColor"), PropertyBag::Value(static_cast<int32_t>(kRed)));
    EXPECT_EQ(bag.find("FillColor"), PropertyBag::Value(static_cast<int32_t>(rgb(1, 2, 3))));
    EXPECT_FALSE(bag.find("TextColor")) << "set back to its default";
    EXPECT_EQ(bag.find("Caption"), PropertyBag::Value(std::string()));

    Satellite restored;
    Recorder recorder;
    restored.setPropertyChangedSink(recorder.sink());
    restored.UserControl_ReadProperties(bag);
    EXPECT_TRUE(recorder.names.empty()) << "reading sends no notifications";
    EXPECT_EQ(restored.BorderColor(), kRed);
    EXPECT_EQ(restored.FillColor(), rgb(1, 2, 3));
    EXPECT_EQ(restored.TextColor(), kHighlightText);
    EXPECT_EQ(restored.Caption(), "") << "an empty stored caption is not the default";
}

TEST(Satellite, RestoredBorderColorLeavesTheRimLinesAsTheyWere) {
    PropertyBag bag;
    bag.writeInt32("BorderColor", static_cast<int32_t>(kRed), static_cast<int32_t>(kLightGreen));
    Satellite s;
    s.UserControl_ReadProperties(bag);
    EXPECT_EQ(s.BorderColor(), kRed);
    EXPECT_EQ(s.satIcon().BorderColor, kRed);
    EXPECT_EQ(rimColours(s), kAllLightGreen);

    s.BorderColor(kRed);
    EXPECT_EQ(rimColours(s), std::vector<Colour>(4, kRed)) << "the next set brings them into line";
}

TEST(Satellite, RestoringFromAnEmptyStoreResetsAllButTheRim) {
    Satellite s;
    s.BorderColor(kRed);
    s.FillColor(kRed);
    s.Caption("31");
    s.UserControl_ReadProperties(PropertyBag{});
    EXPECT_EQ(s.BorderColor(), kLightGreen);
    EXPECT_EQ(s.FillColor(), 0u);
    EXPECT_EQ(s.Caption(), "00");
    EXPECT_EQ(rimColours(s), std::vector<Colour>(4, kRed));
}

}  // namespace
