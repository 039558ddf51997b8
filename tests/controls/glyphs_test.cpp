#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <string_view>

#include "controls/glyphs.h"
#include "support/case_name.h"

namespace {

TEST(GlyphImageList, HoldsTheEighteenGlyphsInTheirStoredOrder) {
    const std::array<std::string_view, 18> tags = {"SPACE", "DEGREES", "QUOTE", "DQUOTE", "0", "1", "2", "3", "4",
                                                   "5",     "6",       "7",     "8",      "9", "E", "N", "S", "W"};
    const ImageList& list = glyphImageList();
    ASSERT_EQ(list.count(), tags.size());
    for (std::size_t i = 0; i < tags.size(); ++i) {
        const ImageList::Image& image = list.image(i + 1);
        EXPECT_EQ(image.tag, tags[i]) << "image " << i + 1;
        EXPECT_EQ(image.picture, (Picture{"glyph:" + std::string(tags[i]), 14, 20, PictureSource::glyph})) << "image " << i + 1;
        EXPECT_EQ(glyphForPicture(image.picture.id), &glyphs()[i]);
    }
    EXPECT_EQ(glyphForPicture("glyph:n"), nullptr);
    EXPECT_EQ(glyphForPicture("N"), nullptr);
}

// Rows written out again from the glyph table, so a slip in either copy shows.
struct DotCase {
    std::string_view tag;
    std::array<std::string_view, 7> rows;
};

void PrintTo(const DotCase& c, std::ostream* os) { *os << c.tag; }

class GlyphDots : public ::testing::TestWithParam<DotCase> {};

TEST_P(GlyphDots, EveryDotCoversTwoByTwoPixelsWithBlackGaps) {
    const DotCase& c = GetParam();
    const Glyph* glyph = glyphForPicture(glyphPictureId(c.tag));
    ASSERT_NE(glyph, nullptr);
    const GlyphPixels pixels = glyphPixels(*glyph);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 14; ++x) {
            const bool gap = x == 2 || x == 5 || x == 8 || x == 11 || y == 2 || y == 5 || y == 8 || y == 11 ||
                             y == 14 || y == 17;
            Colour expected = rgb(0, 0, 0);
            if (!gap) {
                const char dot = c.rows[static_cast<std::size_t>(y / 3)][static_cast<std::size_t>(x / 3)];
                expected = dot == 'X' ? rgb(174, 255, 255) : rgb(110, 0, 0);
            }
            EXPECT_EQ(pixels[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)], expected)
                << c.tag << " pixel (" << x << ", " << y << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, GlyphDots,
    ::testing::Values(DotCase{"SPACE", {".....", ".....", ".....", ".....", ".....", ".....", "....."}},
                      DotCase{"DEGREES", {".X...", "X.X..", ".X...", ".....", ".....", ".....", "....."}},
                      DotCase{"DQUOTE", {"..X.X", "..X.X", ".X.X.", ".....", ".....", ".....", "....."}},
                      DotCase{"0", {".XXX.", "X...X", "X..XX", "X.X.X", "XX..X", "X...X", ".XXX."}},
                      DotCase{"4", {"...X.", "..XX.", ".X.X.", "X..X.", "XXXXX", "...X.", "...X."}},
                      DotCase{"9", {".XXX.", "X...X", "X...X", ".XXXX", "....X", "...X.", ".XX.."}},
                      DotCase{"N", {"X...X", "X...X", "XX..X", "X.X.X", "X..XX", "X...X", "X...X"}},
                      DotCase{"W", {"X...X", "X...X", "X...X", "X...X", "X.X.X", "X.X.X", ".X.X."}}),
    [](const auto& param) { return caseName("glyph " + std::string(param.param.tag)); });

TEST(GlyphPixels, CornersOfTheLetterN) {
    const GlyphPixels n = glyphPixels(*glyphForPicture("glyph:N"));
    const struct {
        const char* legend;
        int x, y;
        Colour expected;
    } cases[] = {
        {"top-left dot, first pixel", 0, 0, rgb(174, 255, 255)},
        {"top-left dot, last pixel", 1, 1, rgb(174, 255, 255)},
        {"gap right of it", 2, 0, rgb(0, 0, 0)},
        {"unlit dot (1, 0)", 3, 0, rgb(110, 0, 0)},
        {"bottom-right dot, last pixel", 13, 19, rgb(174, 255, 255)},
        {"gap row above the bottom row", 13, 17, rgb(0, 0, 0)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(n[static_cast<std::size_t>(c.y)][static_cast<std::size_t>(c.x)], c.expected) << c.legend;
    }
}

}  // namespace
