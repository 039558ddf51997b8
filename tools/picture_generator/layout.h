#pragma once

#include <QRect>
#include <QSize>

#include <map>
#include <string>
#include <vector>

class mainForm;

// Where things sit on the window, read from a form after its start-up, so
// the artwork lines up with the controls placed over it.
namespace layout {

/// Twips to pixels as the shell turns them.
int px(double twips);

/// A control's rectangle in window twips.
struct Place {
    double left;
    double top;
    double width;
    double height;
};

/// A control's rectangle in the pixels of the panel picture under it.
inline QRect onPanel(const Place& panel, const Place& control) {
    return {px(control.left) - px(panel.left), px(control.top) - px(panel.top), px(control.width),
            px(control.height)};
}

/// One row of the signal list, its bar at full scale.
struct SignalRow {
    Place number;
    Place bar;
    Place figure;
};

struct Layout {
    // The four panel pictures.
    Place skyPanel;
    Place readoutPanel;
    Place mapFrame;
    Place bottomStrip;

    std::vector<SignalRow> signalRows;
    double skyCentreX;  // window twips
    double skyCentreY;
    double skyRadius;

    /// The fix icons: AUTO, NO FIX, 2D, 3D, DGPS FIX, GPS FIX.
    std::vector<Place> fixIcons;
    std::vector<Place> latitudeCells;
    std::vector<Place> longitudeCells;

    Place page;                   // the map frame's page area
    std::vector<Place> pageKeys;  // MAP, DATA, SAT P
    Place powerKey;

    /// Every picture the window names, by its id ("skin_mask",
    /// "buttons/MapOff", "design/ibSatP" ...): its size in pixels.
    std::map<std::string, QSize> pictureSizes;

    QSize pictureSize(const std::string& id) const { return pictureSizes.at(id); }
};

/// The places of a form whose start-up has run, and the pictures of the
/// same form as designed.
Layout placesOf(const mainForm& started, const mainForm& designed);

}  // namespace layout
