#include <QPainter>

#include "layout.h"
#include "metal.h"
#include "pictures.h"
#include "pixel_font.h"

QImage drawMapFrame(const layout::Layout& l) {
    using layout::onPanel;
    QImage image(layout::px(l.mapFrame.width), layout::px(l.mapFrame.height), QImage::Format_RGB32);
    metal::fillBrushed(image, image.rect(), metal::plateColour(), 37);
    QPainter painter(&image);
    metal::raisedBevel(painter, image.rect());

    // The page area lies over the inner area; a thin light edge frames it.
    const QRect page = onPanel(l.mapFrame, l.page);
    metal::sunkBevel(painter, page.adjusted(-3, -3, 3, 3));
    painter.fillRect(page.adjusted(-1, -1, 1, 1), QColor(176, 180, 186));
    painter.fillRect(page, QColor(0, 0, 0));

    pixel_font::drawText(painter, page.left(), page.top() - 12, QStringLiteral("MOVING MAP"), QColor(150, 153, 158));
    // A shallow groove under the page keys.
    const QRect firstKey = onPanel(l.mapFrame, l.pageKeys.front());
    const QRect lastKey = onPanel(l.mapFrame, l.pageKeys.back());
    metal::sunkBevel(painter, QRect(firstKey.topLeft(), lastKey.bottomRight()).adjusted(-3, -2, 3, 1));
    for (const QPointF& at : {QPointF(8.5, 8.5), QPointF(356.5, 8.5), QPointF(8.5, 328.5), QPointF(356.5, 328.5)}) {
        metal::screw(painter, at, 4.0, 60.0);
    }
    painter.end();
    return image;
}

QImage drawBottomStrip(const layout::Layout& l) {
    QImage image(layout::px(l.bottomStrip.width), layout::px(l.bottomStrip.height), QImage::Format_RGB32);
    metal::fillBrushed(image, image.rect(), metal::plateColour(), 41);
    QPainter painter(&image);
    metal::raisedBevel(painter, image.rect());

    // A recess for the power key.
    const QRect power = layout::onPanel(l.bottomStrip, l.powerKey);
    metal::sunkBevel(painter, power.adjusted(-3, -3, 3, 3));
    pixel_font::drawText(painter, power.left() + (power.width() - pixel_font::textWidth(QStringLiteral("POWER"))) / 2,
                         power.bottom() + 6, QStringLiteral("POWER"), QColor(150, 153, 158));

    // Speaker grille and the maker's plate on the right.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < 9; ++i) {
        const int x = 600 + 14 * i;
        metal::sunkBevel(painter, QRect(x, 20, 6, 32));
        painter.fillRect(x + 2, 22, 2, 28, QColor(6, 6, 7));
    }
    const QString brand = QStringLiteral("ORBALIN");
    const QString line = QStringLiteral("GPS MONITOR");
    const int brandWidth = pixel_font::textWidth(brand, 2);
    const int brandLeft = (image.width() - brandWidth) / 2;
    pixel_font::drawText(painter, brandLeft + 1, 22, brand, QColor(20, 21, 23), 2);  // engraved shadow
    pixel_font::drawText(painter, brandLeft, 21, brand, QColor(182, 185, 190), 2);
    painter.fillRect(brandLeft, 35, brandWidth, 1, QColor(190, 30, 30));
    pixel_font::drawText(painter, (image.width() - pixel_font::textWidth(line)) / 2, 40, line, QColor(150, 153, 158));
    for (const QPointF& at : {QPointF(12.5, 35.5), QPointF(752.5, 35.5)}) {
        metal::screw(painter, at, 4.5, 15.0);
    }
    painter.end();
    return image;
}
