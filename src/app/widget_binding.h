#pragma once

#include <QRect>
#include <QWidget>

#include <optional>
#include <utility>

#include "controls/control.h"

/// A real widget and what the window last gave it. Only a change reaches
/// the widget: the window brings its widgets in step after every event, and
/// Qt's setters cost even when they change nothing.
class WidgetBinding {
public:
    WidgetBinding() = default;
    explicit WidgetBinding(QWidget& widget) : m_widget(&widget) {}

    void place(QRect geometry, bool visible);
    void enable(bool enabled);
    /// The background and text colours of a text box.
    void colour(Colour back, Colour fore);

private:
    QWidget* m_widget = nullptr;
    std::optional<QRect> m_geometry;
    std::optional<bool> m_visible;
    std::optional<bool> m_enabled;
    std::optional<std::pair<Colour, Colour>> m_colours;
};
