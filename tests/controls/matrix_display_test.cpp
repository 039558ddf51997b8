#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "controls/glyphs.h"
#include "controls/matrix_display.h"
#include "support/case_name.h"

namespace {

struct ValueCase {
    const char* legend;
    std::string value;
    std::string shownTag;
};

void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.legend; }

class MatrixDisplayValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(MatrixDisplayValue, ShowsTheGlyphOfItsExactTagAndKeepsTheText) {
    const ValueCase& c = GetParam();
    MatrixDisplay cell;
    cell.UserControl_InitProperties();
    std::vector<std::string> notified;
    cell.setPropertyChangedSink([&](std::string_view name) { notified.emplace_back(name); });

    cell.value(c.value);
    EXPECT_EQ(cell.value(), c.value);
    EXPECT_EQ(cell.Image1(), (Picture{glyphPictureId(c.shownTag), 14, 20, PictureSource::glyph}));
    EXPECT_EQ(notified, std::vector<std::string>{"Value"});
}

INSTANTIATE_TEST_SUITE_P(Tags, MatrixDisplayValue,
                         ::testing::Values(ValueCase{"letter N", "N", "N"},
                                           ValueCase{"degree sign", "DEGREES", "DEGREES"},
                                           ValueCase{"blank glyph by its tag", "SPACE", "SPACE"},
                                           ValueCase{"empty text", "", "SPACE"},
                                           ValueCase{"lower-case n is no tag", "n", "SPACE"},
                                           ValueCase{"trailing blank is no tag", "N ", "SPACE"},
                                           ValueCase{"letter without glyph", "X", "SPACE"},
                                           ValueCase{"two digits", "12", "SPACE"},
                                           ValueCase{"one blank", " ", "SPACE"},
                                           ValueCase{"digit 0", "0", "0"},
                                           ValueCase{"digit 9", "9", "9"},
                                           ValueCase{"last glyph", "W", "W"},
                                           ValueCase{"second sign", "DQUOTE", "DQUOTE"}),
                         [](const auto& param) { return caseName(param.param.legend); });

TEST(MatrixDisplay, EveryTagShowsItsOwnGlyph) {
    MatrixDisplay cell;
    for (const Glyph& glyph : glyphs()) {
        cell.value(std::string(glyph.tag));
        EXPECT_EQ(cell.Image1().id, glyphPictureId(glyph.tag));
    }
}

TEST(MatrixDisplay, CreationLeavesNoPictureAndInitShowsTheBlankGlyph) {
    MatrixDisplay cell;
    EXPECT_EQ(MatrixDisplay::ProgId, "Orbalin.MatrixDisplay");
    EXPECT_TRUE(cell.Image1().empty());

    std::vector<std::string> notified;
    cell.setPropertyChangedSink([&](std::string_view name) { notified.emplace_back(name); });
    cell.UserControl_InitProperties();
    EXPECT_EQ(cell.value(), "");
    EXPECT_EQ(cell.Image1().id, "glyph:SPACE");
    EXPECT_TRUE(notified.empty());
}

TEST(MatrixDisplay, SettingTheSameValueTwiceNotifiesTwice) {
    MatrixDisplay cell;
    int notified = 0;
    cell.setPropertyChangedSink([&](std::string_view name) {
        EXPECT_EQ(name, "Value");
        ++notified;
    });
    cell.value("5");
    cell.value("5");
    EXPECT_EQ(notified, 2);
    EXPECT_EQ(cell.Image1().id, "glyph:5");
}

TEST(MatrixDisplay, RestoredValueShowsNoGlyphUntilSet) {
    PropertyBag bag;
    bag.writeText("Value", "7", "");
    MatrixDisplay cell;
    int notified = 0;
    cell.setPropertyChangedSink([&](std::string_view) { ++notified; });
    cell.UserControl_ReadProperties(bag);
    EXPECT_EQ(cell.value(), "7");
    EXPECT_TRUE(cell.Image1().empty());
    EXPECT_EQ(notified, 0);

    cell.value(cell.value());
    EXPECT_EQ(cell.Image1().id, "glyph:7");
}

TEST(MatrixDisplay, RestoringKeepsThePictureItShowed) {
    MatrixDisplay cell;
    cell.value("N");
    PropertyBag bag;
    bag.writeText("Value", "S", "");
    cell.UserControl_ReadProperties(bag);
    EXPECT_EQ(cell.value(), "S");
    EXPECT_EQ(cell.Image1().id, "glyph:N");
}

TEST(MatrixDisplay, ReadsTheLowerCaseNameOfTheFirstLatitudeCell) {
    PropertyBag bag;
    bag.writeText("value", " ", "");
    MatrixDisplay cell;
    cell.UserControl_ReadProperties(bag);
    EXPECT_EQ(cell.value(), " ");
}

TEST(MatrixDisplay, SavesItsValueLeavingOutTheEmptyText) {
    const struct {
        const char* legend;
        std::string value;
        bool stored;
    } cases[] = {
        {"empty is the default", "", false},
        {"a tag", "E", true},
        {"no tag is kept as it is", "n ", true},
    };
    for (const auto& c : cases) {
        MatrixDisplay cell;
        cell.value(c.value);
        PropertyBag bag;
        cell.UserControl_WriteProperties(bag);
        EXPECT_EQ(bag.find("Value").has_value(), c.stored) << c.legend;
        MatrixDisplay restored;
        restored.UserControl_ReadProperties(bag);
        EXPECT_EQ(restored.value(), c.value) << c.legend;
    }
}

}  // namespace
