#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "pictures.h"

namespace {

QImage globe(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double s = size / 32.0;
    const QPointF centre(size / 2.0, size / 2.0);
    const double r = size / 2.0 - 1.0;

    QRadialGradient sea(centre + QPointF(-5 * s, -6 * s), r * 1.5);
    sea.setColorAt(0.0, QColor(110, 180, 255));
    sea.setColorAt(0.6, QColor(28, 92, 200));
    sea.setColorAt(1.0, QColor(8, 30, 100));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sea);
    painter.drawEllipse(centre, r, r);

    QPainterPath disc;
    disc.addEllipse(centre, r, r);
    painter.setClipPath(disc);
    // Two land masses, as on an old school globe.
    painter.setBrush(QColor(60, 170, 70));
    QPainterPath land;
    land.moveTo(8 * s, 7 * s);
    land.cubicTo(14 * s, 3 * s, 17 * s, 9 * s, 14 * s, 13 * s);
    land.cubicTo(12 * s, 17 * s, 15 * s, 20 * s, 12 * s, 25 * s);
    land.cubicTo(9 * s, 22 * s, 5 * s, 15 * s, 8 * s, 7 * s);
    land.moveTo(19 * s, 6 * s);
    land.cubicTo(25 * s, 5 * s, 30 * s, 11 * s, 27 * s, 15 * s);
    land.cubicTo(24 * s, 18 * s, 26 * s, 24 * s, 21 * s, 23 * s);
    land.cubicTo(19 * s, 18 * s, 16 * s, 12 * s, 19 * s, 6 * s);
    painter.drawPath(land);

    // Meridians and parallels.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(220, 240, 255, 150), size >= 32 ? 1.0 : 0.8));
    for (double k : {0.35, 0.75}) {
        painter.drawEllipse(centre, r * k, r);
    }
    painter.drawLine(QPointF(centre.x(), centre.y() - r), QPointF(centre.x(), centre.y() + r));
    for (double k : {-0.5, 0.0, 0.5}) {
        const double y = centre.y() + r * k;
        painter.drawLine(QPointF(centre.x() - r, y), QPointF(centre.x() + r, y));
    }
    painter.setClipping(false);
    painter.setPen(QPen(QColor(6, 20, 60), 1.0));
    painter.drawEllipse(centre, r, r);
    painter.end();
    return image;
}

}  // namespace

std::vector<NamedPicture> drawGlobeIcons() {
    return {{QStringLiteral("icon/globe_16.png"), globe(16)}, {QStringLiteral("icon/globe_32.png"), globe(32)}};
}
