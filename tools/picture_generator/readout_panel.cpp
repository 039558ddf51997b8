#include <QPainter>

#include "dot_matrix.h"
#include "layout.h"
#include "metal.h"
#include "pictures.h"
#include "pixel_font.h"
#include "status_colours.h"

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 104;

void drawTag(QPainter& painter, int x, int y, const QString& text) {
    const int w = pixel_font::textWidth(text) + 4;
    painter.fillRect(x, y, w, layout::kIconHeight, status_colours::kCyan);
    pixel_font::drawText(painter, x + 2, y + 2, text, QColor(0, 0, 0));
}

}  // namespace

QImage drawReadoutPanel() {
    using namespace layout;
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    metal::fillBrushed(image, image.rect(), metal::plateColour(), 23);
    QPainter painter(&image);
    metal::raisedBevel(painter, image.rect());

    const int left = px(kReadoutPanel.left);
    const int top = px(kReadoutPanel.top);
    const auto onStrip = [&](double dx, double dy) {
        return QPoint(px(kReadoutPanel.left + dx) - left, px(kReadoutPanel.top + dy) - top);
    };
    const QPoint iconRow = onStrip(0, kIconTop);
    const QPoint firstLat = onStrip(kLatCellLeft, kCellTop);
    const QPoint firstLong = onStrip(kLongCellLeft, kCellTop);

    // The display strip: black glass from just above the icon row to just
    // below the cells, across both rows of cells.
    const QRect strip(QPoint(firstLat.x() - 8, iconRow.y() - 8),
                      QPoint(onStrip(kLongCellLeft + kCellPitch * kLongCells, 0).x() + 4,
                             firstLat.y() + dot_matrix::kGlyphHeight + 7));
    painter.fillRect(strip, QColor(0, 0, 0));
    metal::sunkBevel(painter, strip.adjusted(-2, -2, 2, 2));

    drawTag(painter, firstLat.x(), iconRow.y(), QStringLiteral("LATITUDE"));
    drawTag(painter, firstLong.x(), iconRow.y(), QStringLiteral("LONGITUDE"));
    for (const Legend& legend : kLegends) {
        const QPoint at = onStrip(legend.left, kIconTop);
        status_colours::drawLegend(painter, QRect(at, QSize(legend.widthPx, kIconHeight)), legend.text,
                                   status_colours::kUnlitRed, status_colours::kUnlitText);
    }
    for (int i = 0; i < kLatCells; ++i) {
        dot_matrix::drawBlankCell(painter, onStrip(kLatCellLeft + kCellPitch * i, kCellTop));
    }
    for (int i = 0; i < kLongCells; ++i) {
        dot_matrix::drawBlankCell(painter, onStrip(kLongCellLeft + kCellPitch * i, kCellTop));
    }

    // A fine divider between the two read-outs.
    const int latEnd = onStrip(kLatCellLeft + kCellPitch * (kLatCells - 1), 0).x() + dot_matrix::kGlyphWidth;
    const int divider = (latEnd + firstLong.x()) / 2;
    painter.fillRect(divider, strip.top() + 3, 1, strip.height() - 6, QColor(40, 40, 44));

    pixel_font::drawText(painter, strip.left(), strip.bottom() + 6, QStringLiteral("POSITION"), QColor(150, 153, 158));
    for (const QPointF& at : {QPointF(8.5, 8.5), QPointF(391.5, 8.5), QPointF(8.5, 95.5), QPointF(391.5, 95.5)}) {
        metal::screw(painter, at, 4.0, 120.0);
    }
    painter.end();
    return image;
}
