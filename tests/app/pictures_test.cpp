#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace {

QImage picture(const char* path) { return QImage(QStringLiteral(":/pictures/") + QLatin1String(path)); }

int px(double twips) { return static_cast<int>(std::lround(twips / 15.0)); }

TEST(Pictures, EachLoadsAtTheSizeTheWindowGivesIt) {
    const struct {
        const char* path;
        int width, height;
    } cases[] = {
        {"skin_mask.png", 784, 422},          {"panel_sky.png", 400, 233},
        {"panel_readout.png", 400, 104},      {"panel_map_frame.png", 365, 337},
        {"panel_bottom_strip.png", 765, 71},  {"status/auto.png", 20, 8},
        {"status/no_fix.png", 22, 8},         {"status/fix_2d.png", 10, 8},
        {"status/fix_3d.png", 10, 8},         {"status/dgps_fix.png", 30, 8},
        {"status/gps_fix.png", 26, 8},        {"buttons/MapOff.png", 35, 22},
        {"buttons/MapOn.png", 35, 22},        {"buttons/MapDwn.png", 35, 22},
        {"buttons/SatPOff.png", 35, 22},      {"buttons/SatPOn.png", 35, 22},
        {"buttons/SatPDwn.png", 35, 22},      {"buttons/DataOff.png", 35, 22},
        {"buttons/DataOn.png", 35, 22},       {"buttons/DataDwn.png", 35, 22},
        {"buttons/LeftOff.png", 14, 22},      {"buttons/LeftOn.png", 14, 22},
        {"buttons/LeftDwn.png", 14, 22},      {"buttons/RightOff.png", 15, 22},
        {"buttons/RightOn.png", 15, 22},      {"buttons/RightDwn.png", 15, 22},
        {"buttons/UpOff.png", 22, 12},        {"buttons/UpOn.png", 22, 12},
        {"buttons/UpDwn.png", 22, 12},        {"buttons/DwnOff.png", 22, 10},
        {"buttons/DwnOn.png", 22, 10},        {"buttons/DwnDwn.png", 22, 10},
        {"buttons/PowerOn.png", 64, 44},      {"buttons/PowerDwn.png", 64, 44},
        {"design/ibMap1.png", 35, 22},        {"design/ibData.png", 35, 22},
        {"design/ibSatP.png", 35, 21},        {"design/ibLeft.png", 14, 22},
        {"design/ibRight.png", 15, 22},       {"design/ibUp.png", 22, 12},
        {"design/ibDwn.png", 22, 10},         {"icon/globe_16.png", 16, 16},
        {"icon/globe_32.png", 32, 32},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(picture(c.path).size(), QSize(c.width, c.height)) << c.path;
    }
}

TEST(Pictures, PanelsCoverTheWhiteAreaOfTheMask) {
    const QImage mask = picture("skin_mask.png");
    const struct {
        const char* path;
        double left, top;
    } panels[] = {
        {"panel_sky.png", 120, 120},
        {"panel_readout.png", 120, 3620},
        {"panel_map_frame.png", 6120, 120},
        {"panel_bottom_strip.png", 120, 5180},
    };
    std::vector<QRect> placed;
    for (const auto& p : panels) {
        placed.emplace_back(QPoint(px(p.left), px(p.top)), picture(p.path).size());
    }
    int uncovered = 0;
    int white = 0;
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            if (mask.pixel(x, y) != qRgb(255, 255, 255)) {
                continue;
            }
            ++white;
            const bool covered = std::any_of(placed.begin(), placed.end(), [&](const QRect& r) { return r.contains(x, y); });
            uncovered += covered ? 0 : 1;
        }
    }
    EXPECT_GT(white, 300000);
    EXPECT_EQ(uncovered, 0);
}

// The sky plot's horizon is where the discs of satellites at elevation 0
// land: 1350 twips around a centre 1870 right of and 1750 below the corner.
TEST(Pictures, SkyPanelHorizonLiesWhereTheDiscsAreCentred) {
    const QImage sky = picture("panel_sky.png");
    const double cx = 1870 / 15.0;
    const double cy = 1750 / 15.0;
    const double r = 1350 / 15.0;
    const auto greenAt = [&](double x, double y) {
        const QRgb c = sky.pixel(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
        return qGreen(c) - std::max(qRed(c), qBlue(c));
    };
    for (int azimuth = 15; azimuth < 360; azimuth += 30) {  // between the spokes
        const double a = azimuth * std::numbers::pi / 180.0;
        const double dx = std::sin(a);
        const double dy = -std::cos(a);
        // The rasterised ring may step past the exact point by a pixel.
        int best = 0;
        for (int ny = -1; ny <= 1; ++ny) {
            for (int nx = -1; nx <= 1; ++nx) {
                best = std::max(best, greenAt(cx + dx * r + nx, cy + dy * r + ny));
            }
        }
        EXPECT_GT(best, 100) << "horizon at azimuth " << azimuth;
        EXPECT_LT(greenAt(cx + dx * (r - 4), cy + dy * (r - 4)), 20) << "sky inside at " << azimuth;
        EXPECT_LT(greenAt(cx + dx * (r + 4), cy + dy * (r + 4)), 20) << "bezel outside at " << azimuth;
    }
}

// The blank glyph's dots must lie under the cells start-up places, so the
// read-out shows no seam when a cell is blank.
TEST(Pictures, ReadoutPanelCellsLieUnderTheDotMatrixCells) {
    const QImage readout = picture("panel_readout.png");
    const QPoint corner(px(120), px(3620));
    const struct {
        const char* legend;
        double firstLeft;
        int count;
    } rows[] = {{"latitude", 120 + 240, 10}, {"longitude", 120 + 3000, 11}};
    for (const auto& row : rows) {
        for (int i = 0; i < row.count; ++i) {
            const QPoint cell = QPoint(px(row.firstLeft + 255 * i), px(3620 + 700)) - corner;
            for (int y = 0; y < 20; ++y) {
                for (int x = 0; x < 14; ++x) {
                    const bool dot = x % 3 != 2 && y % 3 != 2;
                    EXPECT_EQ(readout.pixel(cell + QPoint(x, y)), dot ? qRgb(110, 0, 0) : qRgb(0, 0, 0))
                        << row.legend << " cell " << i << " pixel " << x << "," << y;
                }
            }
        }
    }
}

TEST(Pictures, StatusIconsAreLitInTheirColours) {
    const QRgb brightRed = qRgb(255, 0, 0);
    const QRgb cyan = qRgb(174, 255, 255);
    const struct {
        const char* path;
        QRgb back;
        QRgb letters;
    } cases[] = {
        {"status/auto.png", brightRed, qRgb(110, 0, 0)}, {"status/no_fix.png", brightRed, qRgb(0, 0, 0)},
        {"status/fix_2d.png", cyan, qRgb(0, 0, 0)},      {"status/fix_3d.png", cyan, qRgb(0, 0, 0)},
        {"status/dgps_fix.png", cyan, qRgb(0, 0, 0)},    {"status/gps_fix.png", cyan, qRgb(0, 0, 0)},
    };
    for (const auto& c : cases) {
        const QImage icon = picture(c.path);
        int letters = 0;
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x) {
                const QRgb p = icon.pixel(x, y);
                ASSERT_TRUE(p == c.back || p == c.letters) << c.path << " pixel " << x << "," << y;
                letters += p == c.letters ? 1 : 0;
            }
        }
        EXPECT_GT(letters, 10) << c.path;
    }
}

/// Lowest and highest row holding a bright red pixel.
std::pair<int, int> litRows(const QImage& image) {
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) > 200 && qGreen(p) < 160) {
                first = first < 0 ? y : first;
                last = y;
            }
        }
    }
    return {first, last};
}

TEST(Pictures, KeysLightUpAndPressedKeysSitOnePixelLower) {
    const struct {
        const char* off;
        const char* on;
        const char* dwn;
    } keys[] = {
        {"buttons/MapOff.png", "buttons/MapOn.png", "buttons/MapDwn.png"},
        {"buttons/SatPOff.png", "buttons/SatPOn.png", "buttons/SatPDwn.png"},
        {"buttons/DataOff.png", "buttons/DataOn.png", "buttons/DataDwn.png"},
        {"buttons/LeftOff.png", "buttons/LeftOn.png", "buttons/LeftDwn.png"},
        {"buttons/RightOff.png", "buttons/RightOn.png", "buttons/RightDwn.png"},
        {"buttons/UpOff.png", "buttons/UpOn.png", "buttons/UpDwn.png"},
        {"buttons/DwnOff.png", "buttons/DwnOn.png", "buttons/DwnDwn.png"},
        {nullptr, "buttons/PowerOn.png", "buttons/PowerDwn.png"},
    };
    for (const auto& k : keys) {
        const auto on = litRows(picture(k.on));
        const auto dwn = litRows(picture(k.dwn));
        ASSERT_GE(on.first, 0) << k.on << " shows nothing lit";
        EXPECT_EQ(dwn.first, on.first + 1) << k.dwn;
        EXPECT_EQ(dwn.second, on.second + 1) << k.dwn;
        if (k.off != nullptr) {
            EXPECT_EQ(litRows(picture(k.off)).first, -1) << k.off << " is lit";
        }
    }
}

TEST(Pictures, DesignKeysAreTheUnlitPictures) {
    const struct {
        const char* design;
        const char* off;
    } cases[] = {
        {"design/ibMap1.png", "buttons/MapOff.png"},   {"design/ibData.png", "buttons/DataOff.png"},
        {"design/ibSatP.png", "buttons/SatPOff.png"},  {"design/ibLeft.png", "buttons/LeftOff.png"},
        {"design/ibRight.png", "buttons/RightOff.png"}, {"design/ibUp.png", "buttons/UpOff.png"},
        {"design/ibDwn.png", "buttons/DwnOff.png"},
    };
    for (const auto& c : cases) {
        const QImage design = picture(c.design).convertToFormat(QImage::Format_RGB32);
        const QImage off = picture(c.off).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(design, off.copy(0, 0, design.width(), design.height())) << c.design;
    }
}

}  // namespace
