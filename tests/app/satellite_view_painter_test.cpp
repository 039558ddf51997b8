#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include <algorithm>
#include <cmath>

#include "fake_shell_comm_control.h"
#include "orbalin_window.h"
#include "picture_store.h"
#include "support/temp_folder.h"

namespace {

const QColor kGreen(0, 255, 0);
const QColor kDarkGreen(0, 180, 0);

// The window's start-up creates the discs and clears the signal list.
class SatelliteViewPainterTest : public ::testing::Test, protected WindowOverFakeComm {
protected:
    QImage grab() { return window.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // Smoothed text over a black box: every pixel a share of the text
    // colour, the fullest nearly all of it.
    static bool textDrawnIn(const QImage& image, const QRect& box, const QColor& colour) {
        const int full = std::max({colour.red(), colour.green(), colour.blue()});
        double fullest = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                const QColor p = image.pixelColor(x, y);
                const double share = std::max({p.red(), p.green(), p.blue()}) / static_cast<double>(full);
                if (std::abs(p.red() - share * colour.red()) > 2 || std::abs(p.green() - share * colour.green()) > 2 ||
                    std::abs(p.blue() - share * colour.blue()) > 2) {
                    return false;
                }
                fullest = std::max(fullest, share);
            }
        }
        return fullest >= 0.8;
    }
};

TEST_F(SatelliteViewPainterTest, DrawsTheRowAndTheSkyDiscWhereAndAsTheModelHoldsThem) {
    // The labels of row 3 (lblSatNum at 3850, 1190 and lblSigStrength at
    // 4800, 1200 twips) without the panel's outline of their boxes.
    const QRect prnLabel(257, 80, 17, 12);
    const QRect snrLabel(320, 80, 17, 12);
    const QImage before = grab();
    ASSERT_FALSE(textDrawnIn(before, prnLabel, kDarkGreen));

    window.dispatch([](mainForm& f) {
        f.vars.usedSats = "|7|";
        int32_t azimuth = 180;
        f.dispsatellite(3, 7, 45, azimuth, 30);
    });
    const QImage shot = grab();

    // The bar: 4200, 1210 twips and 431.8 x 140 twips, so pixels 280 to
    // 308 across and 81 to 89 down, green inside and on its border.
    const struct {
        const char* legend;
        QPoint at;
        bool green;
    } bar[] = {
        {"top-left corner", {280, 81}, true},   {"inside", {294, 85}, true},
        {"last column", {308, 89}, true},       {"after the end", {309, 85}, false},
        {"above", {294, 80}, false},            {"below", {294, 90}, false},
    };
    for (const auto& c : bar) {
        EXPECT_EQ(shot.pixelColor(c.at) == kGreen, c.green) << "bar " << c.legend;
    }
    EXPECT_TRUE(textDrawnIn(shot, prnLabel, kDarkGreen)) << "PRN 7 in the used colour";
    EXPECT_TRUE(textDrawnIn(shot, snrLabel, kDarkGreen)) << "SNR 30 in the used colour";
    EXPECT_FALSE(textDrawnIn(shot, prnLabel, kGreen)) << "not in the bar's green";

    // The disc: centre 1990, 2545 twips, left-top 1892.5, 2447.5, so its
    // 13-pixel box starts at pixel 126, 163.
    const QPoint disc(126, 163);
    EXPECT_EQ(shot.pixelColor(disc + QPoint(2, 6)), kDarkGreen) << "filled left of the caption";
    EXPECT_EQ(shot.pixelColor(disc + QPoint(6, 10)), kDarkGreen) << "filled below the caption";
    EXPECT_EQ(shot.pixelColor(disc + QPoint(12, 5)), kGreen) << "rim line";
    EXPECT_EQ(shot.pixelColor(disc + QPoint(0, 6)), kGreen) << "border";
    EXPECT_EQ(shot.pixelColor(disc + QPoint(6, 13)), before.pixelColor(disc + QPoint(6, 13))) << "below the disc";
}

TEST_F(SatelliteViewPainterTest, ABarAboveFullScaleStopsAtTheSkyPanelsEdge) {
    // Row 3's bar starts at pixel 280; the sky panel ends at 120 + 6000 twips,
    // pixel 408, where the map frame begins.
    constexpr int kSkyPanelEnd_px = 408;
    const struct {
        const char* legend;
        int32_t snr;
        float width_twips;  // snr x 1425 / 99, as the model keeps it
        int lastGreen_px;
    } cases[] = {
        {"SNR 120 is drawn whole", 120, 1727.2727f, 394},
        {"SNR 999", 999, 14379.545f, kSkyPanelEnd_px - 1},
        {"the largest SNR", 2147483647, 21691754.0f, kSkyPanelEnd_px - 1},
    };
    const QImage before = grab();
    for (const auto& c : cases) {
        window.dispatch([&](mainForm& f) {
            f.vars.usedSats = "|7|";
            int32_t azimuth = 180;
            f.dispsatellite(3, 7, 45, azimuth, c.snr);
        });
        EXPECT_FLOAT_EQ(window.form().barSignalStrength[3].width, c.width_twips) << c.legend;
        const QImage shot = grab();
        for (int y = 81; y <= 89; ++y) {
            EXPECT_EQ(shot.pixelColor(c.lastGreen_px, y), kGreen) << c.legend << " row " << y;
            for (int x = c.lastGreen_px + 1; x < shot.width(); ++x) {
                if (shot.pixelColor(x, y) != before.pixelColor(x, y)) {
                    ADD_FAILURE() << c.legend << ": drawn at " << x << ", " << y;
                    break;
                }
            }
        }
    }
}

TEST_F(SatelliteViewPainterTest, MapDiscsAreCutOffAtThePageArea) {
    // Discs stand only on a map picture: a black one of 5055 x 4080 twips.
    const std::string map = (folder.path() / "map.png").string();
    QImage black(337, 272, QImage::Format_RGB32);
    black.fill(Qt::black);
    ASSERT_TRUE(black.save(QString::fromStdString(map)));
    window.dispatch([&map](mainForm& f) {
        f.imgMap.setPicture(Picture{map, 337, 272, PictureSource::file});
        f.vars.maps.assign(2, MapInfo{});
        f.vars.maps[1] = MapInfo{"", "", 0, -90, 90, -180, 180};
        f.vars.mapCount = 1;
        f.vars.curMap = 1;
        f.vars.hasFix = true;
        f.vars.usedSats = "|7|";
        f.imgMap.left = 192;
        // Longitude 169 is 4900 twips across the 5055-twip picture: the
        // disc's left edge stands at 4964.5 of the page area's 5055 twips.
        f.dispProjSat(2, 7, 0.0, 169.0, 90, 0, 30);
    });
    ASSERT_TRUE(window.form().projSatellite[2].visible);
    const QImage shot = grab();
    const QImage frame(PictureStore::resourcePath("panel_map_frame"));
    ASSERT_FALSE(frame.isNull());

    // Page area pixels 423 to 759 across; the disc from 754, 169 down.
    EXPECT_EQ(shot.pixelColor(756, 175), kDarkGreen) << "inside the page area";
    for (int x = 760; x <= 766; ++x) {
        EXPECT_EQ(shot.pixelColor(x, 175), frame.pixelColor(x - 408, 175 - 8)) << "column " << x;
    }
}

}  // namespace
