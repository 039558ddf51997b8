#include "metal.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace metal {

namespace {

/// A repeatable value in [0, 1) for a grid point and a seed.
double noise(int x, int y, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<double>(h & 0xFFFFFFu) / static_cast<double>(0x1000000u);
}

}  // namespace

QColor plateColour() { return {58, 60, 64}; }

void fillBrushed(QImage& image, const QRect& rect, const QColor& base, uint32_t seed) {
    constexpr int kStreakLength = 23;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const double row = noise(0, y, seed) - 0.5;
        const double light = 7.0 - 14.0 * (y - rect.top()) / std::max(1, rect.height() - 1);
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const int cell = x / kStreakLength;
            const double t = static_cast<double>(x % kStreakLength) / kStreakLength;
            const double streak = noise(cell, y, seed + 1) * (1 - t) + noise(cell + 1, y, seed + 1) * t - 0.5;
            const double grain = noise(x, y, seed + 2) - 0.5;
            const double delta = light + 9.0 * row + 7.0 * streak + 5.0 * grain;
            const auto channel = [delta](int c) { return std::clamp(static_cast<int>(std::lround(c + delta)), 0, 255); };
            image.setPixel(x, y, qRgb(channel(base.red()), channel(base.green()), channel(base.blue())));
        }
    }
}

namespace {

void edges(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(r.left(), r.top(), r.width(), 1, topLeft);
    painter.fillRect(r.left(), r.top(), 1, r.height(), topLeft);
    painter.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
    painter.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
    painter.restore();
}

}  // namespace

void raisedBevel(QPainter& painter, const QRect& rect) {
    edges(painter, rect, QColor(122, 125, 131), QColor(18, 19, 21));
    edges(painter, rect.adjusted(1, 1, -1, -1), QColor(88, 91, 96), QColor(36, 37, 40));
}

void sunkBevel(QPainter& painter, const QRect& rect) {
    edges(painter, rect, QColor(24, 25, 27), QColor(112, 115, 120));
    edges(painter, rect.adjusted(1, 1, -1, -1), QColor(8, 8, 9), QColor(70, 72, 76));
}

void screw(QPainter& painter, const QPointF& centre, double radius, double slotAngleDeg) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Countersink shadow, then the domed head lit from the top left.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 21, 23));
    painter.drawEllipse(centre, radius + 1.0, radius + 1.0);
    QRadialGradient dome(centre + QPointF(-radius * 0.35, -radius * 0.4), radius * 1.6);
    dome.setColorAt(0.0, QColor(214, 216, 220));
    dome.setColorAt(0.45, QColor(138, 141, 147));
    dome.setColorAt(1.0, QColor(62, 64, 68));
    painter.setBrush(dome);
    painter.drawEllipse(centre, radius, radius);
    const double a = slotAngleDeg * std::numbers::pi / 180.0;
    const QPointF half(std::cos(a) * radius * 0.8, std::sin(a) * radius * 0.8);
    painter.setPen(QPen(QColor(28, 29, 31), radius * 0.38, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(centre - half, centre + half);
    painter.setPen(QPen(QColor(170, 172, 176, 150), radius * 0.15, Qt::SolidLine, Qt::FlatCap));
    const QPointF lip(std::sin(a) * radius * 0.22, -std::cos(a) * radius * 0.22);
    painter.drawLine(centre - half + lip, centre + half + lip);
    painter.restore();
}

}  // namespace metal
