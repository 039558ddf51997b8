#include "pixel_font.h"

#include <array>

namespace pixel_font {

namespace {

struct Glyph {
    QChar ch;
    std::array<const char*, kHeight> rows;
};

// Every row of a glyph has the same length, which is the glyph's width.
const Glyph kGlyphs[] = {
    {u'A', {".X.", "X.X", "XXX", "X.X", "X.X"}}, {u'B', {"XX.", "X.X", "XX.", "X.X", "XX."}},
    {u'C', {".XX", "X..", "X..", "X..", ".XX"}}, {u'D', {"XX.", "X.X", "X.X", "X.X", "XX."}},
    {u'E', {"XXX", "X..", "XX.", "X..", "XXX"}}, {u'F', {"XXX", "X..", "XX.", "X..", "X.."}},
    {u'G', {".XX", "X..", "X.X", "X.X", ".XX"}}, {u'H', {"X.X", "X.X", "XXX", "X.X", "X.X"}},
    {u'I', {"X", "X", "X", "X", "X"}},           {u'J', {"..X", "..X", "..X", "X.X", ".X."}},
    {u'K', {"X.X", "X.X", "XX.", "X.X", "X.X"}}, {u'L', {"X..", "X..", "X..", "X..", "XXX"}},
    {u'M', {"X.X", "XXX", "XXX", "X.X", "X.X"}}, {u'N', {"XX.", "X.X", "X.X", "X.X", "X.X"}},
    {u'O', {".X.", "X.X", "X.X", "X.X", ".X."}}, {u'P', {"XX.", "X.X", "XX.", "X..", "X.."}},
    {u'Q', {".X.", "X.X", "X.X", "XX.", ".XX"}}, {u'R', {"XX.", "X.X", "XX.", "X.X", "X.X"}},
    {u'S', {".XX", "X..", ".X.", "..X", "XX."}}, {u'T', {"XXX", ".X.", ".X.", ".X.", ".X."}},
    {u'U', {"X.X", "X.X", "X.X", "X.X", "XXX"}}, {u'V', {"X.X", "X.X", "X.X", "X.X", ".X."}},
    {u'W', {"X.X", "X.X", "XXX", "XXX", "X.X"}}, {u'X', {"X.X", "X.X", ".X.", "X.X", "X.X"}},
    {u'Y', {"X.X", "X.X", ".X.", ".X.", ".X."}}, {u'Z', {"XXX", "..X", ".X.", "X..", "XXX"}},
    {u'0', {"XXX", "X.X", "X.X", "X.X", "XXX"}}, {u'1', {".X.", "XX.", ".X.", ".X.", "XXX"}},
    {u'2', {"XX.", "..X", ".X.", "X..", "XXX"}}, {u'3', {"XX.", "..X", ".X.", "..X", "XX."}},
    {u'4', {"X.X", "X.X", "XXX", "..X", "..X"}}, {u'5', {"XXX", "X..", "XX.", "..X", "XX."}},
    {u'6', {".XX", "X..", "XXX", "X.X", "XXX"}}, {u'7', {"XXX", "..X", ".X.", ".X.", ".X."}},
    {u'8', {"XXX", "X.X", "XXX", "X.X", "XXX"}}, {u'9', {"XXX", "X.X", "XXX", "..X", "XX."}},
    {u'\u00B0', {".X.", "X.X", ".X.", "...", "..."}}, {u' ', {"..", "..", "..", "..", ".."}},
};

const Glyph& glyphFor(QChar ch) {
    for (const Glyph& g : kGlyphs) {
        if (g.ch == ch) {
            return g;
        }
    }
    return kGlyphs[std::size(kGlyphs) - 1];  // unknown characters as a blank
}

int glyphWidth(const Glyph& g) { return static_cast<int>(std::char_traits<char>::length(g.rows[0])); }

}  // namespace

int textWidth(const QString& text, int scale) {
    int width = 0;
    for (QChar ch : text) {
        width += glyphWidth(glyphFor(ch)) + 1;
    }
    return text.isEmpty() ? 0 : (width - 1) * scale;
}

void drawText(QPainter& painter, int x, int y, const QString& text, const QColor& colour, int scale) {
    painter.save();
    painter.resetTransform();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (QChar ch : text) {
        const Glyph& g = glyphFor(ch);
        const int w = glyphWidth(g);
        for (int row = 0; row < kHeight; ++row) {
            for (int col = 0; col < w; ++col) {
                if (g.rows[static_cast<std::size_t>(row)][col] == 'X') {
                    painter.fillRect(x + col * scale, y + row * scale, scale, scale, colour);
                }
            }
        }
        x += (w + 1) * scale;
    }
    painter.restore();
}

}  // namespace pixel_font
