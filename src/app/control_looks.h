#pragma once

#include <QSize>

#include <array>
#include <string>
#include <variant>

#include "controls/elements.h"
#include "controls/gps_pointer.h"
#include "controls/matrix_display.h"
#include "controls/satellite.h"
#include "main_window/form_controls.h"
#include "main_window/form_layout.h"
#include "platform/picture.h"

// What each kind of control shows, copied out of the model: the one
// description of it. The painters draw from a look alone, and the window
// repaints a control wherever its look changed, so every property painted
// is a property compared. Sizes are in pixels.

struct LabelLook {
    QSize size;
    std::string caption;
    Colour foreColor = 0;
    Alignment alignment = Alignment::left;
    Font font;
    bool operator==(const LabelLook&) const = default;
};

struct ShapeLook {
    QSize size;
    Colour borderColor = 0;
    Colour fillColor = 0;
    bool solidFill = false;
    bool operator==(const ShapeLook&) const = default;
};

/// A picture control or key, and the window's own picture, at its natural size.
struct PictureLook {
    Picture picture;
    bool operator==(const PictureLook&) const = default;
};

struct PanelLook {
    QSize size;
    Colour backColor = 0;
    bool operator==(const PanelLook&) const = default;
};

struct SatelliteLook {
    QSize size;
    ShapeElement disc;
    LabelElement caption;
    std::array<LineElement, 4> lines;
    bool operator==(const SatelliteLook&) const = default;
};

struct MatrixDisplayLook {
    Picture glyph;
    bool operator==(const MatrixDisplayLook&) const = default;
};

struct GPSPointerLook {
    std::array<LineElement, 12> lines;
    bool operator==(const GPSPointerLook&) const = default;
};

/// A control of any kind; nothing for the real widgets, which paint themselves.
using Look = std::variant<std::monostate, LabelLook, ShapeLook, PictureLook, PanelLook, SatelliteLook,
                          MatrixDisplayLook, GPSPointerLook>;

LabelLook lookOf(const Label& label);
ShapeLook lookOf(const Shape& shape);
PictureLook lookOf(const PictureControl& picture);
PanelLook lookOf(const PicturePanel& panel);
SatelliteLook lookOf(const Satellite& disc);
MatrixDisplayLook lookOf(const MatrixDisplay& cell);
GPSPointerLook lookOf(const GPSPointer& pointer);
/// The look of a stacked control, by its kind.
Look lookOf(const ControlRef& ref);
