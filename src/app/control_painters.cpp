#include "control_painters.h"

#include <QFont>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "controls/glyphs.h"
#include "qt_colour.h"
#include "twips.h"

namespace {

// Stands in for the 5.25-point bitmap font of the disc's caption; unsmoothed
// so the digits stay crisp at this size.
QFont captionFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(7);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QRect pixelRect(const ElementBox& box) {
    return QRect(toPx(box.left_twips), toPx(box.top_twips), toPx(box.width_twips), toPx(box.height_twips));
}

// A one-pixel line that covers the pixel of its start point and not that of
// its end point, filled pixel by pixel so no pen rule can move an end.
void paintLine(QPainter& painter, const LineElement& line) {
    const int x1 = toPx(line.x1_twips);
    const int y1 = toPx(line.y1_twips);
    const int dx = toPx(line.x2_twips) - x1;
    const int dy = toPx(line.y2_twips) - y1;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    const QColor colour = toQColor(line.BorderColor);
    for (int i = 0; i < steps; ++i) {
        const int x = x1 + static_cast<int>(std::lround(static_cast<double>(dx) * i / steps));
        const int y = y1 + static_cast<int>(std::lround(static_cast<double>(dy) * i / steps));
        painter.fillRect(QRect(x, y, 1, 1), colour);
    }
}

}  // namespace

void paintSatellite(QPainter& painter, const Satellite& control) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipRect(QRect(0, 0, toPx(control.width), toPx(control.height)), Qt::IntersectClip);

    const ShapeElement& icon = control.satIcon();
    const QRect disc = pixelRect(icon.box);
    painter.setPen(QPen(toQColor(icon.BorderColor), 1));
    painter.setBrush(toQColor(icon.FillColor));
    // A one-pixel pen strokes one pixel beyond the rectangle; shrink it so the
    // outline stays inside the disc's pixels.
    painter.drawEllipse(disc.adjusted(0, 0, -1, -1));

    const LabelElement& label = control.satNum();
    painter.setPen(toQColor(label.ForeColor));
    painter.setFont(captionFont());
    painter.drawText(pixelRect(label.box),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, QString::fromStdString(label.Caption));

    for (const LineElement& line : control.lines()) {
        if (line.Visible) {
            paintLine(painter, line);
        }
    }
    painter.restore();
}

void paintMatrixDisplay(QPainter& painter, const MatrixDisplay& control) {
    const QImage image = glyphImage(control.Image1());
    if (!image.isNull()) {
        painter.drawImage(QPoint(0, 0), image);
    }
}

void paintGPSPointer(QPainter& painter, const GPSPointer& control) {
    for (const LineElement& line : control.lines()) {
        if (line.Visible) {
            paintLine(painter, line);
        }
    }
}

QImage glyphImage(const Picture& picture) {
    const Glyph* glyph = glyphForPicture(picture.id);
    if (glyph == nullptr) {
        return {};
    }
    // Eighteen fixed glyphs: draw each once.
    static std::array<QImage, 18> drawn;
    QImage& image = drawn.at(static_cast<std::size_t>(glyph - glyphs().data()));
    if (image.isNull()) {
        const GlyphPixels pixels = glyphPixels(*glyph);
        image = QImage(kGlyphWidthPx, kGlyphHeightPx, QImage::Format_RGB32);
        for (int y = 0; y < kGlyphHeightPx; ++y) {
            for (int x = 0; x < kGlyphWidthPx; ++x) {
                image.setPixelColor(x, y, toQColor(pixels[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]));
            }
        }
    }
    return image;
}
