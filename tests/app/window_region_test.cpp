#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegion>

#include "fake_shell_comm_control.h"
#include "orbalin_window.h"
#include "qimage_pixel_reader.h"
#include "skin/skin_funcs.h"
#include "support/fake_window_host.h"
#include "support/temp_folder.h"

namespace {

QImage skinMask() { return QImage(QStringLiteral(":/pictures/skin_mask.png")).convertToFormat(QImage::Format_RGB32); }

TEST(WindowRegion, TheMaskInAFramedWindowGivesTheOutlineMovedByTheFrame) {
    FakeWindowHost framed;
    framed.outerWidth = 790;
    framed.outerHeight = 498;
    framed.clientWidth = 784;
    framed.clientHeight = 473;
    SkinFuncs::applyFormSkin(framed, QImagePixelReader(skinMask()));
    ASSERT_EQ(framed.region.size(), 2384u) << "the outline without its closing repeat";
    EXPECT_EQ(framed.region.front(), (Point{16, 30}));
    EXPECT_NE(framed.region.back(), framed.region.front());
}

TEST(WindowRegion, TheWindowShowsExactlyTheMasksSolidPixels) {
    WindowOverFakeComm over;
    OrbalinWindow& window = over.window;
    const QRegion region = window.mask();
    ASSERT_FALSE(region.isEmpty());

    // The region drawn as pixels, against the mask's white: the whole
    // outline, the rounded corners and the notches, pixel for pixel.
    QImage drawn(window.size(), QImage::Format_RGB32);
    drawn.fill(Qt::black);
    {
        QPainter painter(&drawn);
        painter.setClipRegion(region);
        painter.fillRect(drawn.rect(), Qt::white);
    }
    const QImage mask = skinMask();
    int solid = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const bool inMask = y < mask.height() && x < mask.width() && mask.pixel(x, y) == qRgb(255, 255, 255);
            solid += inMask ? 1 : 0;
            ASSERT_EQ(drawn.pixel(x, y) == qRgb(255, 255, 255), inMask) << "pixel " << x << "," << y;
        }
    }
    EXPECT_GT(solid, 300000);
}

}  // namespace
