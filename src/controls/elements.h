#pragma once

#include <cstdint>
#include <string>

#include "controls/control.h"

// The constituents a control is built from, as the shell draws them.
// Geometry is in twips from the owning control's top-left corner.

/// Where an element lies within its control.
struct ElementBox {
    float left_twips = 0.0f;
    float top_twips = 0.0f;
    float width_twips = 0.0f;
    float height_twips = 0.0f;
    bool operator==(const ElementBox&) const = default;
};

/// A circle in its bounding box, bordered and filled.
struct ShapeElement {
    ElementBox box;
    Colour BorderColor = 0;
    Colour FillColor = 0;
    bool operator==(const ShapeElement&) const = default;
};

/// One line of text, centred horizontally in its box, from the box's top.
struct LabelElement {
    ElementBox box;
    std::string Caption;
    Colour ForeColor = 0;
    bool operator==(const LabelElement&) const = default;
};

/// A one-pixel line; it covers the pixel of its start point, not of its end.
struct LineElement {
    float x1_twips = 0.0f;
    float y1_twips = 0.0f;
    float x2_twips = 0.0f;
    float y2_twips = 0.0f;
    Colour BorderColor = 0;
    bool Visible = true;
    bool operator==(const LineElement&) const = default;
};

/// A timer as the model sees it: 0 means no ticks at all.
struct TimerElement {
    int32_t interval_ms = 0;
};
