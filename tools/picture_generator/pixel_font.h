#pragma once

#include <QColor>
#include <QPainter>
#include <QString>

// A 3 x 5 block font drawn pixel by pixel: small labels stay crisp and the
// output does not depend on the fonts or the rasteriser of the machine.
namespace pixel_font {

constexpr int kHeight = 5;

/// Width of text in device pixels; each font pixel is scale x scale.
int textWidth(const QString& text, int scale = 1);

/// Draws text with its top-left corner at (x, y), in device pixels.
void drawText(QPainter& painter, int x, int y, const QString& text, const QColor& colour, int scale = 1);

}  // namespace pixel_font
