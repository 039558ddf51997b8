#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "controls/control.h"
#include "controls/property_bag.h"
#include "main_window/form_layout.h"
#include "platform/picture.h"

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
    const Picture& picture() const { return m_picture; }

    /// The one way to give the control a picture: it then is exactly the
    /// picture's size. No picture leaves the size as it is.
    void setPicture(Picture picture) {
        m_picture = std::move(picture);
        if (!m_picture.empty()) {
            width = static_cast<float>(m_picture.widthPx * kTwipsPerPixel);
            height = static_cast<float>(m_picture.heightPx * kTwipsPerPixel);
        }
    }

private:
    Picture m_picture;
};

/// A picture control worked like a key: the same thing, with mouse handlers
/// of the form's own.
struct PictureButton : PictureControl {};

struct PushButton : ControlBase, Focusable {
    std::string caption;
    bool enabled = true;
    Font font;
};

/// How a text box's text changed since the window last showed it. Cuts come
/// off the front and appends go on the end, as the echo makes them, so any
/// number of them is one cut and one append; anything else is a new text.
struct TextEdit {
    bool newText = false;      // the whole text is to be shown afresh
    std::size_t cut = 0;       // characters gone from the front of what was shown
    std::size_t appended = 0;  // characters at the end not shown yet
    bool operator==(const TextEdit&) const = default;
};

struct TextBox : ControlBase, Focusable {
    std::size_t selStart = 0;  // the caret, as a position in text
    bool multiLine = false;
    Colour backColor = rgb(255, 255, 255);
    Colour foreColor = 0;
    Font font;

    const std::string& text() const { return m_text; }
    /// A new text.
    void setText(std::string text);
    /// Drops the first count characters, or all when there are fewer.
    void cutFront(std::size_t count);
    void append(std::string_view text);
    /// The user's own edit, which the window shows already.
    void textEdited(std::string text);
    /// What changed since the last call; the window shows the text as it is then.
    TextEdit takeEdit() { return std::exchange(m_edit, {}); }

private:
    std::string m_text;
    TextEdit m_edit;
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
/// others exist once created by Load.
template <class T, std::size_t N>
struct ControlArray {
    std::array<T, N> items{};
    std::array<bool, N> loaded{};

    // Where the elements are stacked, drawn and hit-tested.
    ControlKind kind = ControlKind::label;
    std::string name;
    ZOrder* container = nullptr;

    static constexpr std::size_t size() { return N; }
    T& operator[](std::size_t i) { return items.at(i); }
    const T& operator[](std::size_t i) const { return items.at(i); }

    /// Creates element index as a copy of element 0 as it now stands, hidden,
    /// at the front of its container. Element 0, an element that exists and
    /// an index beyond the array create nothing.
    bool Load(std::size_t index) {
        if (index == 0 || index >= N || loaded[index] || container == nullptr) {
            return false;
        }
        T& element = items[index];
        element = items[0];
        if constexpr (std::is_base_of_v<PropertyNotifier, T>) {
            element.setPropertyChangedSink({});  // element 0's container link is not the copy's
        }
        element.visible = false;
        loaded[index] = true;
        container->addAtBack(ControlRef{kind, &element, name, static_cast<int>(index)});
        container->bringToFront(&element);
        return true;
    }
};
