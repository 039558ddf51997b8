#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "controls/control.h"
#include "layout.h"
#include "metal.h"
#include "pictures.h"
#include "pixel_font.h"

namespace {

constexpr double kBezelPx = 97.0;
constexpr double kDiscPx = 94.0;
constexpr double kLabelGapPx = 101.0;

const QColor kGridGreen(0, 150, 0);
const QColor kHorizonGreen(0, 210, 0);
const QColor kSpokeGreen(0, 105, 0);
const QColor kLabelGrey(190, 192, 196);
const QColor kBoxGrey(118, 120, 124);

// The sky plot's centre in the twips of the panel, and its horizon's radius.
struct Sky {
    double centreX;
    double centreY;
    double radius;
};

Sky skyOf(const layout::Layout& l) {
    return {l.skyCentreX - l.skyPanel.left, l.skyCentreY - l.skyPanel.top, l.skyRadius};
}

void drawSkyDisc(QPainter& painter, const Sky& sky) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Sky geometry in twips, scaled once, so the centre and horizon are exact.
    const double t = kTwipsPerPixel;
    painter.scale(1.0 / t, 1.0 / t);
    const QPointF centre(sky.centreX, sky.centreY);

    QRadialGradient bezel(centre + QPointF(-40 * t, -50 * t), 170 * t);
    bezel.setColorAt(0.0, QColor(150, 153, 158));
    bezel.setColorAt(1.0, QColor(38, 39, 42));
    painter.setPen(QPen(QColor(16, 16, 18), 1.0 * t));
    painter.setBrush(bezel);
    painter.drawEllipse(centre, kBezelPx * t, kBezelPx * t);
    painter.setPen(QPen(QColor(20, 20, 22), 1.0 * t));
    painter.setBrush(QColor(0, 0, 0));
    painter.drawEllipse(centre, kDiscPx * t, kDiscPx * t);

    QPen pen(kSpokeGreen, 1.0 * t);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen);
    for (int azimuth = 0; azimuth < 360; azimuth += 30) {
        const double a = azimuth * std::numbers::pi / 180.0;
        painter.drawLine(centre, centre + QPointF(std::sin(a), -std::cos(a)) * sky.radius);
    }
    pen.setColor(kGridGreen);
    painter.setPen(pen);
    for (int elevation = 15; elevation < 90; elevation += 15) {
        const double r = sky.radius * (90 - elevation) / 90.0;
        painter.drawEllipse(centre, r, r);
    }
    pen.setColor(kHorizonGreen);
    painter.setPen(pen);
    painter.drawEllipse(centre, sky.radius, sky.radius);
    painter.restore();
}

QString degrees(int value) { return QString::number(value) + QChar(u'\u00B0'); }

void drawSkyLabels(QPainter& painter, const Sky& sky) {
    const double t = kTwipsPerPixel;
    const double cx = sky.centreX / t;
    const double cy = sky.centreY / t;
    const double horizon = sky.radius / t;
    // Elevations just right of the north spoke, below each ring.
    for (int elevation = 15; elevation < 90; elevation += 15) {
        const double r = horizon * (90 - elevation) / 90.0;
        pixel_font::drawText(painter, static_cast<int>(std::lround(cx + 2)), static_cast<int>(std::lround(cy - r + 2)),
                             degrees(elevation), QColor(255, 255, 255));
    }
    // Azimuths around the outside, clockwise from north; each label's box
    // is pushed out until it clears the bezel.
    for (int azimuth = 30; azimuth <= 360; azimuth += 30) {
        const QString text = degrees(azimuth);
        const double w = pixel_font::textWidth(text);
        const double h = pixel_font::kHeight;
        const double a = azimuth * std::numbers::pi / 180.0;
        const double s = std::sin(a);
        const double c = -std::cos(a);
        const double reach = kLabelGapPx + std::abs(s) * w / 2 + std::abs(c) * h / 2;
        const double x = cx + s * reach - w / 2;
        const double y = cy + c * reach - h / 2;
        pixel_font::drawText(painter, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), text,
                             kLabelGrey);
    }
}

void box(QPainter& painter, const QRect& rect) {
    painter.fillRect(rect, QColor(0, 0, 0));
    painter.setPen(kBoxGrey);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

void drawSignalList(QPainter& painter, const layout::Layout& l) {
    using layout::onPanel;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const layout::SignalRow& row : l.signalRows) {
        const QRect num = onPanel(l.skyPanel, row.number);
        const QRect bar = onPanel(l.skyPanel, row.bar);
        const QRect sig = onPanel(l.skyPanel, row.figure);
        const int top = std::min(bar.top(), sig.top()) - 1;
        // The small box holds the number label; the long one the bar and
        // the figure over it, with a pixel of black around the bar.
        box(painter, QRect(num.left() - 1, top, num.width() + 2, 15));
        box(painter, QRect(QPoint(bar.left() - 2, top), QPoint(bar.right() + 2, top + 14)));
    }
    painter.restore();
    const QRect first = onPanel(l.skyPanel, l.signalRows.front().number);
    const QRect firstBar = onPanel(l.skyPanel, l.signalRows.front().bar);
    pixel_font::drawText(painter, first.left() + 2, first.top() - 9, QStringLiteral("PRN"), kLabelGrey);
    pixel_font::drawText(painter, firstBar.left(), first.top() - 9, QStringLiteral("SIGNAL"), kLabelGrey);
}

}  // namespace

QImage drawSkyPanel(const layout::Layout& l) {
    QImage image(layout::px(l.skyPanel.width), layout::px(l.skyPanel.height), QImage::Format_RGB32);
    metal::fillBrushed(image, image.rect(), metal::plateColour(), 11);
    QPainter painter(&image);
    metal::raisedBevel(painter, image.rect());
    drawSkyDisc(painter, skyOf(l));
    drawSkyLabels(painter, skyOf(l));
    drawSignalList(painter, l);
    for (const QPointF& at : {QPointF(8.5, 8.5), QPointF(391.5, 8.5), QPointF(8.5, 224.5), QPointF(391.5, 224.5)}) {
        metal::screw(painter, at, 4.0, 35.0);
    }
    painter.end();
    return image;
}
