#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRect>

#include <cstdint>

// The device's surfaces: brushed metal, screw heads, bevels and sunk
// displays. All noise comes from a fixed hash, so every run draws the same.
namespace metal {

/// Fills rect with horizontally brushed metal around base, lit from above.
void fillBrushed(QImage& image, const QRect& rect, const QColor& base, uint32_t seed);

/// A raised plate edge: light top and left, dark bottom and right.
void raisedBevel(QPainter& painter, const QRect& rect);

/// A sunk edge around a display: dark top and left, light bottom and right.
void sunkBevel(QPainter& painter, const QRect& rect);

/// A slotted screw head centred on centre (device pixels).
void screw(QPainter& painter, const QPointF& centre, double radius, double slotAngleDeg);

/// The dark grey of the device's plates.
QColor plateColour();

}  // namespace metal
