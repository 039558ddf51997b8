#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <vector>

#include "qimage_pixel_reader.h"
#include "skin/skin_funcs.h"

namespace {

TEST(QImagePixelReader, GivesColoursAsBgrAndInvalidOutside) {
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(0x12, 0x34, 0x56, 0x80));
    image.setPixel(1, 0, qRgb(0, 0, 255));
    const QImagePixelReader reader(image);
    const struct {
        const char* legend;
        int32_t x, y;
        uint32_t expected;
    } cases[] = {
        {"red in the low byte, alpha dropped", 0, 0, 0x00563412u},
        {"pure blue", 1, 0, 0x00FF0000u},
        {"left of the picture", -1, 0, PixelReader::kInvalidColour},
        {"right of the picture", 2, 0, PixelReader::kInvalidColour},
        {"below the picture", 0, 1, PixelReader::kInvalidColour},
    };
    EXPECT_EQ(reader.width(), 2);
    EXPECT_EQ(reader.height(), 1);
    for (const auto& c : cases) {
        EXPECT_EQ(reader.pixel(c.x, c.y), c.expected) << c.legend;
    }
}

TEST(SkinMask, IsTwoColoursAndTracesToTheWindowOutline) {
    const QImage mask(QStringLiteral(":/pictures/skin_mask.png"));
    ASSERT_FALSE(mask.isNull()) << "the embedded mask does not load";
    ASSERT_EQ(mask.size(), QSize(784, 422));

    const QImagePixelReader reader(mask);
    for (int32_t y = 0; y < reader.height(); ++y) {
        for (int32_t x = 0; x < reader.width(); ++x) {
            const uint32_t c = reader.pixel(x, y);
            ASSERT_TRUE(c == 0x00FF0000u || c == 0x00FFFFFFu) << "pixel " << x << "," << y;
        }
    }
    EXPECT_EQ(reader.pixel(0, 0), 0x00FF0000u) << "key colour is blue";

    std::vector<Point> pts;
    SkinFuncs::traceSkinOutline(reader, reader.height(), reader.width(), 0, 0, pts);
    ASSERT_EQ(pts.size(), 2385u);
    EXPECT_EQ(pts.front(), (Point{13, 8}));
    EXPECT_EQ(pts[1], (Point{14, 8}));
    EXPECT_EQ(pts.back(), pts.front());
    const auto [minX, maxX] = std::minmax_element(pts.begin(), pts.end(), [](Point a, Point b) { return a.x < b.x; });
    const auto [minY, maxY] = std::minmax_element(pts.begin(), pts.end(), [](Point a, Point b) { return a.y < b.y; });
    EXPECT_EQ(minX->x, 8);
    EXPECT_EQ(maxX->x, 773);
    EXPECT_EQ(minY->y, 8);
    EXPECT_EQ(maxY->y, 416);
}

}  // namespace
