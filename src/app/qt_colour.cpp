#include "qt_colour.h"

namespace {

constexpr Colour kSystemHighlightText = 0x8000000E;

}  // namespace

QColor toQColor(Colour colour) {
    if (isSystemColour(colour)) {
        // Highlighted text, the one system colour the window uses, is drawn
        // white; no other system colour occurs, black stands in for them.
        return colour == kSystemHighlightText ? QColor(255, 255, 255) : QColor(0, 0, 0);
    }
    return QColor(static_cast<int>(colour & 0xFFu), static_cast<int>((colour >> 8) & 0xFFu),
                  static_cast<int>((colour >> 16) & 0xFFu));
}
