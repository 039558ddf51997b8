#pragma once

#include <QFont>

#include "main_window/form_controls.h"

/// The design font as a Qt font: DejaVu stands in for the design faces, at
/// the design size in pixels of a 96-dpi screen, so text is the same size on
/// every display.
QFont toQFont(const Font& font);
