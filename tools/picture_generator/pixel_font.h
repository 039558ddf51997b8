#pragma once

#include <QColor>
#include <QPainter>
#include <QString>

// A 3 x 5 block font drawn pixel by pixel: small labels stay crisp and the
// output does not depend on the fonts or the rasteriser of the machine.
namespace pixel_font {

constexpr int kHeight = 5;

int textWidth(const QString& text);

/// Draws text with its top-left corner at (x, y), in device pixels.
void drawText(QPainter& painter, int x, int y, const QString& text, const QColor& colour);

}  // namespace pixel_font
