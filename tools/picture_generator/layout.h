#pragma once

#include <QRect>

#include <cmath>

// Where things sit on the window, in twips, and the pixel arithmetic the
// shell uses (twips / 15, rounded), so the artwork lines up with the
// controls placed over it.
namespace layout {

constexpr double kTwipsPerPixel = 15.0;

inline int px(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

struct TwipsPoint {
    double left;
    double top;
};

// The four panel pictures.
constexpr TwipsPoint kSkyPanel{120, 120};
constexpr TwipsPoint kReadoutPanel{120, 3620};
constexpr TwipsPoint kMapFrame{6120, 120};
constexpr TwipsPoint kBottomStrip{120, 5180};

/// A control's rectangle in the pixels of the panel picture under it.
inline QRect onPanel(const TwipsPoint& panel, double left, double top, int widthPx, int heightPx) {
    return {px(left) - px(panel.left), px(top) - px(panel.top), widthPx, heightPx};
}

// Signal list over the sky panel.
constexpr int kSignalRows = 12;
constexpr double kSatNumLeft = 3850;
constexpr double kSatNumTops[kSignalRows] = {460, 700, 940, 1190, 1425, 1660, 1900, 2140, 2380, 2620, 2860, 3105};
constexpr double kBarLeft = 4200;
constexpr double kBarTop0 = 490;
constexpr double kSigLeft = 4800;
constexpr double kSigTop0 = 480;
constexpr double kRowPitch = 240;
constexpr double kBarWidth = 1425;
constexpr double kBarHeight = 140;
constexpr double kLabelSize = 255;

// Sky plot, relative to the sky panel's corner.
constexpr double kSkyCentreX = 1870;
constexpr double kSkyCentreY = 1750;
constexpr double kSkyRadius = 1350;

// Read-out panel: fix icons and dot-matrix cells, relative to its corner.
constexpr double kIconTop = 540;
struct Legend {
    const char* text;
    double left;
    int widthPx;
};
constexpr Legend kLegends[] = {
    {"AUTO", 800, 20}, {"NO FIX", 1120, 22}, {"2D", 1500, 10},
    {"3D", 1680, 10},  {"DGPS FIX", 1860, 30}, {"GPS FIX", 2350, 26},
};
constexpr int kIconHeight = 8;
constexpr double kCellTop = 700;
constexpr double kLatCellLeft = 240;
constexpr double kLongCellLeft = 3000;
constexpr double kCellPitch = 255;
constexpr int kLatCells = 10;
constexpr int kLongCells = 11;

// Map frame: the page area and the page keys, in window twips.
constexpr double kPageLeft = 6340;
constexpr double kPageTop = 620;
constexpr double kPageWidth = 5055;
constexpr double kPageHeight = 4080;
constexpr double kPageKeyTop = 4800;
constexpr double kPageKeyLefts[] = {6600, 7140, 7680};

// Bottom strip: the power key, in window twips.
constexpr double kPowerLeft = 680;
constexpr double kPowerTop = 5380;

}  // namespace layout
