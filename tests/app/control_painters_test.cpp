#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <array>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>

#include "control_painters.h"
#include "support/case_name.h"
#include "twips.h"

namespace {

QImage render(int widthPx, int heightPx, const std::function<void(QPainter&)>& paint) {
    QImage image(widthPx, heightPx, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter);
    return image;
}

bool transparentAt(const QImage& image, int x, int y) { return image.pixelColor(x, y).alpha() == 0; }

int count(const QImage& image, const QColor& colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            n += image.pixelColor(x, y) == colour ? 1 : 0;
        }
    }
    return n;
}

TEST(Twips, ConvertToTheNearestPixel) {
    const struct {
        float twips;
        int px;
    } cases[] = {
        {0, 0}, {15, 1}, {7.4f, 0}, {7.5f, 1}, {22.5f, 2}, {255, 17}, {195, 13},
        {200, 13}, {2400.5f, 160}, {-7.5f, 0}, {-7.6f, -1}, {-15, -1}, {-22.5f, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toPx(c.twips), c.px) << c.twips << " twips";
    }
}

TEST(Twips, ClampFarValuesBeforeTheyBecomePixels) {
    const struct {
        const char* legend;
        float twips;
        int px;
    } cases[] = {
        {"a 32-bit saturated place", 2147483647.0f, 1000000},
        {"the most negative place", -2147483648.0f, -1000000},
        {"largest float", std::numeric_limits<float>::max(), 1000000},
        {"infinity", -std::numeric_limits<float>::infinity(), -1000000},
        {"not a number", std::numeric_limits<float>::quiet_NaN(), 0},
        {"just inside the limit", 14999985.0f, 999999},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toPx(c.twips), c.px) << c.legend;
    }
}

// The crosshair from its line table at 15 twips to a pixel, each line
// covering its start pixel and not its end pixel.
constexpr std::array<std::string_view, 17> kCrosshair = {
    "........X........",  // 0   upper arm, rows 0 to 5
    "........X........",  // 1
    "........X........",  // 2
    "...XXXX.X.XXXX...",  // 3   top brackets, columns 3-6 and 10-13
    "...X....X....X...",  // 4
    "...X....X....X...",  // 5
    "...X.........X...",  // 6   bracket legs end here; the arm already ended
    ".................",  // 7
    "XXXXXX.....XXXXXX",  // 8   left and right arms, centre columns 6-10 unlit
    ".................",  // 9
    "...X.........X...",  // 10
    "...X....X....X...",  // 11  lower arm, rows 11 to 16
    "...X....X....X...",  // 12
    "...XXXX.X.XXXX...",  // 13  bottom brackets
    "........X........",  // 14
    "........X........",  // 15
    "........X........",  // 16
};

TEST(GPSPointerPainter, DrawsTheSeventeenPixelCrosshairExactly) {
    const GPSPointer pointer;
    const QImage image = render(19, 19, [&](QPainter& p) { paintGPSPointer(p, lookOf(pointer)); });
    const QColor nearWhite(254, 254, 254);
    for (int y = 0; y < 19; ++y) {
        for (int x = 0; x < 19; ++x) {
            const bool lit = x < 17 && y < 17 && kCrosshair[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == 'X';
            if (lit) {
                EXPECT_EQ(image.pixelColor(x, y), nearWhite) << "(" << x << ", " << y << ")";
            } else {
                EXPECT_TRUE(transparentAt(image, x, y)) << "(" << x << ", " << y << ")";
            }
        }
    }
}

TEST(GPSPointerPainter, DrawsNothingInTheHiddenPhase) {
    GPSPointer pointer;
    pointer.Timer1_Timer();
    const QImage image = render(17, 17, [&](QPainter& p) { paintGPSPointer(p, lookOf(pointer)); });
    EXPECT_EQ(count(image, QColor(254, 254, 254)), 0);
    EXPECT_TRUE(transparentAt(image, 8, 0));
}

struct GlyphCase {
    const char* legend;
    const char* value;
    std::array<std::string_view, 7> rows;
};

void PrintTo(const GlyphCase& c, std::ostream* os) { *os << c.legend; }

class MatrixDisplayPainter : public ::testing::TestWithParam<GlyphCase> {};

TEST_P(MatrixDisplayPainter, DrawsTheGlyphDotByDotAtTheTopLeft) {
    const GlyphCase& c = GetParam();
    MatrixDisplay cell;
    cell.value(c.value);
    const QImage image = render(17, 25, [&](QPainter& p) { paintMatrixDisplay(p, lookOf(cell)); });
    for (int y = 0; y < 25; ++y) {
        for (int x = 0; x < 17; ++x) {
            if (x >= 14 || y >= 20) {
                EXPECT_TRUE(transparentAt(image, x, y)) << c.value << " (" << x << ", " << y << ")";
                continue;
            }
            QColor expected(0, 0, 0);
            if (x % 3 != 2 && y % 3 != 2) {
                const bool lit = c.rows[static_cast<std::size_t>(y / 3)][static_cast<std::size_t>(x / 3)] == 'X';
                expected = lit ? QColor(174, 255, 255) : QColor(110, 0, 0);
            }
            EXPECT_EQ(image.pixelColor(x, y), expected) << c.value << " (" << x << ", " << y << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Glyphs, MatrixDisplayPainter,
    ::testing::Values(
        GlyphCase{"letter N", "N", {"X...X", "X...X", "XX..X", "X.X.X", "X..XX", "X...X", "X...X"}},
        GlyphCase{"quote", "QUOTE", {"..X..", "..X..", ".X...", ".....", ".....", ".....", "....."}},
        GlyphCase{"digit 7", "7", {"XXXXX", "....X", "...X.", "..X..", ".X...", ".X...", ".X..."}},
        GlyphCase{"X is no tag and shows the blank glyph", "X",
                  {".....", ".....", ".....", ".....", ".....", ".....", "....."}}),
    [](const auto& param) { return caseName(param.param.legend); });

TEST(MatrixDisplayPainter, DrawsNothingBeforeTheFirstGlyph) {
    const MatrixDisplay cell;
    const QImage image = render(17, 25, [&](QPainter& p) { paintMatrixDisplay(p, lookOf(cell)); });
    EXPECT_EQ(count(image, QColor(0, 0, 0, 0)), 17 * 25);
}

const QColor kLightGreen(128, 255, 128);
const QColor kWhite(255, 255, 255);

TEST(SatellitePainter, ANewDiscIsBlackWithAGreenBorderAndAWhiteCaption) {
    Satellite s;
    s.width = 255;
    s.height = 255;
    const QImage image = render(17, 17, [&](QPainter& p) { paintSatellite(p, lookOf(s)); });
    const struct {
        const char* legend;
        int x, y;
        QColor expected;
    } cases[] = {
        {"border, left", 0, 6, kLightGreen},   {"border, top", 6, 0, kLightGreen},
        {"border, bottom", 6, 12, kLightGreen}, {"rim line 1 on the right", 12, 6, kLightGreen},
        {"fill above the caption", 6, 2, QColor(0, 0, 0)}, {"fill below the caption", 6, 10, QColor(0, 0, 0)},
        {"corner outside the disc", 0, 0, QColor(0, 0, 0, 0)}, {"margin right of the disc", 14, 6, QColor(0, 0, 0, 0)},
        {"margin below the disc", 6, 14, QColor(0, 0, 0, 0)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(image.pixelColor(c.x, c.y), c.expected) << c.legend;
    }
    EXPECT_GT(count(image, kWhite), 10) << "the caption in the stand-in for highlighted text";
}

TEST(SatellitePainter, UsesEachColourWhereItBelongs) {
    PropertyBag bag;
    bag.writeInt32("BorderColor", static_cast<int32_t>(rgb(255, 0, 0)), 0);
    Satellite s;
    s.UserControl_ReadProperties(bag);  // border red, rim lines still light green
    s.FillColor(rgb(0, 0, 255));
    s.TextColor(rgb(255, 255, 0));
    const QImage image = render(14, 14, [&](QPainter& p) { paintSatellite(p, lookOf(s)); });
    EXPECT_EQ(image.pixelColor(0, 6), QColor(255, 0, 0)) << "border";
    EXPECT_EQ(image.pixelColor(12, 6), kLightGreen) << "rim line over the border";
    EXPECT_EQ(image.pixelColor(9, 1), kLightGreen) << "diagonal rim line, upper right";
    EXPECT_EQ(image.pixelColor(6, 10), QColor(0, 0, 255)) << "fill";
    EXPECT_GT(count(image, QColor(255, 255, 0)), 10) << "caption";
    EXPECT_EQ(count(image, kWhite), 0);
}

TEST(SatellitePainter, AnEmptyCaptionLeavesTheDiscPlain) {
    Satellite s;
    s.Caption("");
    const QImage image = render(14, 14, [&](QPainter& p) { paintSatellite(p, lookOf(s)); });
    EXPECT_EQ(count(image, kWhite), 0);
    EXPECT_EQ(image.pixelColor(6, 6), QColor(0, 0, 0));
}

TEST(SatellitePainter, CutsOffAtTheControlAndLabelEdges) {
    const struct {
        const char* legend;
        float size_twips;
        int edgePx;
    } cases[] = {
        {"sky-plot disc, 195 twips: the control's edge", 195, 13},
        {"map disc, 255 twips: the label box's edge", 255, 13},
        {"a control smaller than the disc cuts the disc", 150, 10},
    };
    for (const auto& c : cases) {
        Satellite s;
        s.width = c.size_twips;
        s.height = c.size_twips;
        s.Caption("88888888");
        const QImage image = render(24, 24, [&](QPainter& p) { paintSatellite(p, lookOf(s)); });
        EXPECT_GT(count(image, kWhite), 10) << c.legend;
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 24; ++x) {
                if (x >= c.edgePx || y >= c.edgePx) {
                    EXPECT_TRUE(transparentAt(image, x, y)) << c.legend << " (" << x << ", " << y << ")";
                }
            }
        }
    }
}

}  // namespace
