#pragma once

#include <QPainter>
#include <QPoint>

// The unlit look of one dot-matrix cell: 5 x 7 dots of 2 x 2 pixels with
// one-pixel black gaps, the same as the cells' blank glyph.
namespace dot_matrix {

constexpr int kGlyphWidth = 14;
constexpr int kGlyphHeight = 20;

inline void drawBlankCell(QPainter& painter, const QPoint& topLeft) {
    painter.fillRect(topLeft.x(), topLeft.y(), kGlyphWidth, kGlyphHeight, QColor(0, 0, 0));
    for (int row = 0; row < 7; ++row) {
        for (int col = 0; col < 5; ++col) {
            painter.fillRect(topLeft.x() + 3 * col, topLeft.y() + 3 * row, 2, 2, QColor(110, 0, 0));
        }
    }
}

}  // namespace dot_matrix
