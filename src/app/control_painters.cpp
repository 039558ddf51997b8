#include "control_painters.h"

#include <QFont>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "controls/glyphs.h"
#include "qt_colour.h"
#include "qt_font.h"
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

void paintLabel(QPainter& painter, const LabelLook& look) {
    painter.setFont(toQFont(look.font));
    painter.setPen(toQColor(look.foreColor));
    const int align = (look.alignment == Alignment::centre ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop;
    painter.drawText(QRect(QPoint(0, 0), look.size), align | Qt::TextSingleLine, QString::fromStdString(look.caption));
}

void paintShape(QPainter& painter, const ShapeLook& look) {
    const int w = look.size.width();
    const int h = look.size.height();
    if (w <= 0 || h <= 0) {
        return;
    }
    if (look.solidFill) {
        painter.fillRect(QRect(0, 0, w, h), toQColor(look.fillColor));
    }
    const QColor border = toQColor(look.borderColor);
    painter.fillRect(QRect(0, 0, w, 1), border);
    painter.fillRect(QRect(0, h - 1, w, 1), border);
    painter.fillRect(QRect(0, 0, 1, h), border);
    painter.fillRect(QRect(w - 1, 0, 1, h), border);
}

void paintPanel(QPainter& painter, const PanelLook& look) {
    painter.fillRect(QRect(QPoint(0, 0), look.size), toQColor(look.backColor));
}

void paintSatellite(QPainter& painter, const SatelliteLook& look) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipRect(QRect(QPoint(0, 0), look.size), Qt::IntersectClip);

    const QRect disc = pixelRect(look.disc.box);
    painter.setPen(QPen(toQColor(look.disc.BorderColor), 1));
    painter.setBrush(toQColor(look.disc.FillColor));
    // A one-pixel pen strokes one pixel beyond the rectangle; shrink it so the
    // outline stays inside the disc's pixels.
    painter.drawEllipse(disc.adjusted(0, 0, -1, -1));

    painter.setPen(toQColor(look.caption.ForeColor));
    painter.setFont(captionFont());
    painter.drawText(pixelRect(look.caption.box), Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                     QString::fromStdString(look.caption.Caption));

    for (const LineElement& line : look.lines) {
        if (line.Visible) {
            paintLine(painter, line);
        }
    }
    painter.restore();
}

void paintMatrixDisplay(QPainter& painter, const MatrixDisplayLook& look) {
    const QImage image = glyphImage(look.glyph);
    if (!image.isNull()) {
        painter.drawImage(QPoint(0, 0), image);
    }
}

void paintGPSPointer(QPainter& painter, const GPSPointerLook& look) {
    for (const LineElement& line : look.lines) {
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
