#pragma once

#include <QByteArray>
#include <QPainter>
#include <QRect>

#include <vector>

#include "main_window/main_form.h"
#include "picture_store.h"

/// What one painted control covers on the window, and everything its look
/// depends on: two lists differ exactly where the window needs repainting.
struct DrawItem {
    const ControlBase* control;  // nullptr for the window's own picture
    QRect rect;
    QByteArray look;
    bool operator==(const DrawItem&) const = default;
};

/// Paints the form model back to front in pixels. Text boxes, push buttons
/// and the frame are real widgets and paint themselves.
class FormPainter {
public:
    explicit FormPainter(PictureStore& pictures) : m_pictures(pictures) {}

    /// The window's picture, then every visible control, back to front.
    void paint(QPainter& painter, const mainForm& form);

    /// The painted controls in painting order, in window pixels.
    std::vector<DrawItem> drawList(const mainForm& form) const;

    /// The window pixels to repaint when the draw list changes from before to after.
    static QRegion changedRegion(const std::vector<DrawItem>& before, const std::vector<DrawItem>& after);

private:
    void paintControl(QPainter& painter, const ControlRef& ref);

    PictureStore& m_pictures;
};

/// Whether the shell paints this kind of control itself.
bool isPaintedKind(ControlKind kind);

/// A model control's rectangle in pixels, relative to its container.
QRect pixelRect(const ControlBase& control);
