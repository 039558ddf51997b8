#pragma once

#include <QPainter>
#include <QPoint>
#include <QRect>

#include <vector>

#include "control_looks.h"
#include "main_window/main_form.h"
#include "picture_store.h"

/// One painted control as the window shows it: where it stands, what of it
/// shows, and its look, which is all it is painted from. Two lists differ
/// exactly where the window needs repainting.
struct DrawItem {
    const ControlBase* control;  // nullptr for the window's own picture
    QRect rect;                  // what it covers on the window, cut at its container's edges
    QPoint origin;               // its top-left pixel on the window
    Look look;
    bool operator==(const DrawItem&) const = default;
};

/// Paints the form model back to front in pixels. Text boxes, push buttons
/// and the frame are real widgets and paint themselves.
class FormPainter {
public:
    explicit FormPainter(PictureStore& pictures) : m_pictures(pictures) {}

    /// The window's picture, then every visible control, back to front.
    void paint(QPainter& painter, const mainForm& form);
    /// The items of a draw list of the form, in their order.
    void paint(QPainter& painter, const std::vector<DrawItem>& items);

    /// The painted controls in painting order, in window pixels.
    std::vector<DrawItem> drawList(const mainForm& form) const;

    /// The window pixels to repaint when the draw list changes from before to after.
    static QRegion changedRegion(const std::vector<DrawItem>& before, const std::vector<DrawItem>& after);

    /// Brings painted, a draw list of this form, up to date and returns what
    /// changedRegion would. While the same controls are painted in the same
    /// order, only the items of changed controls are rewritten, in place.
    QRegion update(std::vector<DrawItem>& painted, const mainForm& form) const;

private:
    PictureStore& m_pictures;
};

/// Whether the shell paints this kind of control itself.
bool isPaintedKind(ControlKind kind);

/// A model control's rectangle in pixels, relative to its container.
QRect pixelRect(const ControlBase& control);
