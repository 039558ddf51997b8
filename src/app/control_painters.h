#pragma once

#include <QImage>
#include <QPainter>

#include "control_looks.h"
#include "platform/picture.h"

// Each control paints its own content from its look at 15 twips to a pixel,
// with the painter translated to the control's top-left pixel. Around the
// content the control is transparent. Whether a control shows at all is the
// container's decision.

/// One line of text from the top of the box; every label of the window has
/// a transparent background.
void paintLabel(QPainter& painter, const LabelLook& look);

/// The filled rectangle with a one-pixel border inside it.
void paintShape(QPainter& painter, const ShapeLook& look);

/// The panel's background.
void paintPanel(QPainter& painter, const PanelLook& look);

/// The disc, its caption and its rim lines, cut off at the control's edges.
void paintSatellite(QPainter& painter, const SatelliteLook& look);

/// The cell's glyph at its top-left corner; nothing before it has a picture.
void paintMatrixDisplay(QPainter& painter, const MatrixDisplayLook& look);

/// The crosshair's visible lines, pixel by pixel.
void paintGPSPointer(QPainter& painter, const GPSPointerLook& look);

/// The pixels of a glyph picture; a null image for any other picture.
QImage glyphImage(const Picture& picture);
