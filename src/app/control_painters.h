#pragma once

#include <QImage>
#include <QPainter>

#include "controls/gps_pointer.h"
#include "controls/matrix_display.h"
#include "controls/satellite.h"
#include "platform/image_list.h"

// Each control paints its own content from its model at 15 twips to a pixel,
// with the painter translated to the control's top-left pixel. Around the
// content the control is transparent. Whether a control shows at all is the
// container's decision.

/// The disc, its caption and its rim lines, cut off at the control's edges.
void paintSatellite(QPainter& painter, const Satellite& control);

/// The cell's glyph at its top-left corner; nothing before it has a picture.
void paintMatrixDisplay(QPainter& painter, const MatrixDisplay& control);

/// The crosshair's visible lines, pixel by pixel.
void paintGPSPointer(QPainter& painter, const GPSPointer& control);

/// The pixels of a glyph picture; a null image for any other picture.
QImage glyphImage(const Picture& picture);
