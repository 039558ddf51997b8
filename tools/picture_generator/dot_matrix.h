#pragma once

#include <QPainter>
#include <QPoint>

#include "controls/glyphs.h"

// The unlit look of one dot-matrix cell: 5 x 7 dots of 2 x 2 pixels with
// one-pixel black gaps, the same as the cells' blank glyph.
namespace dot_matrix {

inline void drawBlankCell(QPainter& painter, const QPoint& topLeft) {
    painter.fillRect(topLeft.x(), topLeft.y(), kGlyphWidthPx, kGlyphHeightPx, QColor(0, 0, 0));
    for (int row = 0; row < kGlyphRows; ++row) {
        for (int col = 0; col < kGlyphColumns; ++col) {
            painter.fillRect(topLeft.x() + 3 * col, topLeft.y() + 3 * row, 2, 2, QColor(110, 0, 0));
        }
    }
}

}  // namespace dot_matrix
