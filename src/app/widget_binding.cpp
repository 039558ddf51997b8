#include "widget_binding.h"

#include <QPalette>

#include "qt_colour.h"

void WidgetBinding::place(QRect geometry, bool visible) {
    if (m_geometry != geometry) {
        m_widget->setGeometry(geometry);
        m_geometry = geometry;
    }
    if (m_visible != visible) {
        m_widget->setVisible(visible);
        m_visible = visible;
    }
}

void WidgetBinding::enable(bool enabled) {
    if (m_enabled != enabled) {
        m_widget->setEnabled(enabled);
        m_enabled = enabled;
    }
}

void WidgetBinding::colour(Colour back, Colour fore) {
    const std::pair colours{back, fore};
    if (m_colours == colours) {
        return;
    }
    QPalette palette = m_widget->palette();
    palette.setColor(QPalette::Base, toQColor(back));
    palette.setColor(QPalette::Text, toQColor(fore));
    m_widget->setPalette(palette);
    m_colours = colours;
}
