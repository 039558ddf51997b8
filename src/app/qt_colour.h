#pragma once

#include <QColor>

#include "controls/control.h"

/// A model colour (0x00BBGGRR, or a system colour by index) as a QColor.
QColor toQColor(Colour colour);
