#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QString>

#include "pixel_font.h"

// The fix legends: lit as status icons, unlit on the read-out panel.
namespace status_colours {

inline const QColor kBrightRed(255, 0, 0);
inline const QColor kDarkRed(110, 0, 0);
inline const QColor kCyan(174, 255, 255);
inline const QColor kUnlitRed(72, 0, 0);
inline const QColor kUnlitText(22, 0, 0);

/// The legends of the fix icons, in the order of layout::Layout::fixIcons.
inline constexpr const char* kLegends[] = {"AUTO", "NO FIX", "2D", "3D", "DGPS FIX", "GPS FIX"};

/// A block with the text centred in it, letters one pixel below the top
/// margin so they sit in the middle of an 8-pixel row.
inline void drawLegend(QPainter& painter, const QRect& rect, const QString& text, const QColor& back,
                       const QColor& letters) {
    painter.fillRect(rect, back);
    const int x = rect.left() + (rect.width() - pixel_font::textWidth(text)) / 2;
    const int y = rect.top() + (rect.height() - pixel_font::kHeight + 1) / 2;
    pixel_font::drawText(painter, x, y, text, letters);
}

}  // namespace status_colours
