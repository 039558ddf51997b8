#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "controls/control.h"
#include "platform/image_list.h"

// The window toolkit's standard controls, as the form model holds them.

struct Font {
    std::string name;
    float size_pt = 0.0f;
    bool bold = false;
    bool operator==(const Font&) const = default;
};

enum class Alignment { left, centre };

/// A control that can take the keyboard focus has a place in the tab order.
struct Focusable {
    int tabIndex = -1;
};

struct Label : ControlBase, Focusable {
    std::string caption;
    Colour foreColor = 0;
    Alignment alignment = Alignment::left;
    bool transparent = false;
    Font font;
};

/// A filled rectangle.
struct Shape : ControlBase {
    Colour borderColor = 0;
    Colour fillColor = 0;
    bool solidFill = false;
};

/// A picture shown at its natural size: the control takes its picture's size.
struct PictureControl : ControlBase {
    Picture picture;
};

/// A picture control worked like a key: the same thing, with mouse handlers
/// of the form's own.
struct PictureButton : PictureControl {};

struct PushButton : ControlBase, Focusable {
    std::string caption;
    bool enabled = true;
    Font font;
};

struct TextBox : ControlBase, Focusable {
    std::string text;
    bool multiLine = false;
    Colour backColor = rgb(255, 255, 255);
    Colour foreColor = 0;
    Font font;
};

/// A frame holding other controls, with a caption on its top edge.
struct Frame : ControlBase, Focusable {
    std::string caption;
    Font font;
};

/// A picture panel holding other controls.
struct PicturePanel : ControlBase, Focusable {
    Colour backColor = 0;
};

struct Timer {
    int interval_ms = 0;  // 0: no ticks
};

/// A control array: element 0 is part of the window's description, the
/// others exist once created.
template <class T, std::size_t N>
struct ControlArray {
    std::array<T, N> items{};
    std::array<bool, N> loaded{};

    static constexpr std::size_t size() { return N; }
    T& operator[](std::size_t i) { return items.at(i); }
    const T& operator[](std::size_t i) const { return items.at(i); }
};
