#include "qt_window_host.h"

#include <QCoreApplication>
#include <QPolygon>
#include <QRegion>
#include <QWidget>

#include <utility>

#include "twips.h"

QtWindowHost::QtWindowHost(QWidget& window, std::function<void()> requestUnload)
    : m_window(window), m_requestUnload(std::move(requestUnload)) {}

int QtWindowHost::outerWidthPx() const { return m_window.frameGeometry().width(); }
int QtWindowHost::outerHeightPx() const { return m_window.frameGeometry().height(); }
int QtWindowHost::clientWidthPx() const { return m_window.width(); }
int QtWindowHost::clientHeightPx() const { return m_window.height(); }

float QtWindowHost::Left() const { return static_cast<float>(m_window.x() * kTwipsPerPixel); }
void QtWindowHost::Left(float twips) { m_window.move(toPx(twips), m_window.y()); }
float QtWindowHost::Top() const { return static_cast<float>(m_window.y() * kTwipsPerPixel); }
void QtWindowHost::Top(float twips) { m_window.move(m_window.x(), toPx(twips)); }

void QtWindowHost::applyRegion(const std::vector<Point>& polygon) {
    QPolygon corners;
    corners.reserve(static_cast<qsizetype>(polygon.size()));
    for (const Point& p : polygon) {
        corners.append(QPoint(p.x, p.y));
    }
    m_window.setMask(QRegion(corners, Qt::WindingFill));
}

void QtWindowHost::processEvents() { QCoreApplication::processEvents(); }

void QtWindowHost::unload() { m_requestUnload(); }
