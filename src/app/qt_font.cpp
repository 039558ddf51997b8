#include "qt_font.h"

#include <cmath>

QFont toQFont(const Font& font) {
    const bool serif = font.name.find("Serif") != std::string::npos && font.name.find("Sans") == std::string::npos;
    QFont qfont(serif ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans"));
    qfont.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size_pt * 96.0f / 72.0f))));
    qfont.setBold(font.bold);
    qfont.setStyleStrategy(QFont::NoSubpixelAntialias);
    return qfont;
}
