#include <QPainter>

#include "controls/glyphs.h"
#include "dot_matrix.h"
#include "layout.h"
#include "metal.h"
#include "pictures.h"
#include "pixel_font.h"
#include "status_colours.h"

namespace {

void drawTag(QPainter& painter, int x, int y, int height, const QString& text) {
    const int w = pixel_font::textWidth(text) + 4;
    painter.fillRect(x, y, w, height, status_colours::kCyan);
    pixel_font::drawText(painter, x + 2, y + 2, text, QColor(0, 0, 0));
}

}  // namespace

QImage drawReadoutPanel(const layout::Layout& l) {
    using layout::onPanel;
    const layout::Place& panel = l.readoutPanel;
    QImage image(layout::px(panel.width), layout::px(panel.height), QImage::Format_RGB32);
    metal::fillBrushed(image, image.rect(), metal::plateColour(), 23);
    QPainter painter(&image);
    metal::raisedBevel(painter, image.rect());

    // The fix icons stand in one row, and so do the cells.
    const QRect iconRow = onPanel(panel, l.fixIcons.front());
    const QRect firstLat = onPanel(panel, l.latitudeCells.front());
    const QRect firstLong = onPanel(panel, l.longitudeCells.front());
    const QRect lastLat = onPanel(panel, l.latitudeCells.back());
    const QRect lastLong = onPanel(panel, l.longitudeCells.back());

    // The display strip: black glass from just above the icon row to just
    // below the cells, across both rows of cells.
    const QRect strip(QPoint(firstLat.x() - 8, iconRow.y() - 8),
                      QPoint(lastLong.x() + lastLong.width() + 4, firstLat.y() + kGlyphHeightPx + 7));
    painter.fillRect(strip, QColor(0, 0, 0));
    metal::sunkBevel(painter, strip.adjusted(-2, -2, 2, 2));

    drawTag(painter, firstLat.x(), iconRow.y(), iconRow.height(), QStringLiteral("LATITUDE"));
    drawTag(painter, firstLong.x(), iconRow.y(), iconRow.height(), QStringLiteral("LONGITUDE"));
    for (std::size_t i = 0; i < l.fixIcons.size(); ++i) {
        status_colours::drawLegend(painter, onPanel(panel, l.fixIcons[i]),
                                   QString::fromLatin1(status_colours::kLegends[i]), status_colours::kUnlitRed,
                                   status_colours::kUnlitText);
    }
    for (const auto* cells : {&l.latitudeCells, &l.longitudeCells}) {
        for (const layout::Place& cell : *cells) {
            dot_matrix::drawBlankCell(painter, onPanel(panel, cell).topLeft());
        }
    }

    // A fine divider between the two read-outs.
    const int latEnd = lastLat.x() + kGlyphWidthPx;
    const int divider = (latEnd + firstLong.x()) / 2;
    painter.fillRect(divider, strip.top() + 3, 1, strip.height() - 6, QColor(40, 40, 44));

    pixel_font::drawText(painter, strip.left(), strip.bottom() + 6, QStringLiteral("POSITION"), QColor(150, 153, 158));
    for (const QPointF& at : {QPointF(8.5, 8.5), QPointF(391.5, 8.5), QPointF(8.5, 95.5), QPointF(391.5, 95.5)}) {
        metal::screw(painter, at, 4.0, 120.0);
    }
    painter.end();
    return image;
}
