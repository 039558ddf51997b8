#include "controls/glyphs.h"

namespace {

constexpr std::string_view kPicturePrefix = "glyph:";

constexpr std::array<Glyph, 18> kGlyphs{{
    {"SPACE", {".....", ".....", ".....", ".....", ".....", ".....", "....."}},
    {"DEGREES", {".X...", "X.X..", ".X...", ".....", ".....", ".....", "....."}},
    {"QUOTE", {"..X..", "..X..", ".X...", ".....", ".....", ".....", "....."}},
    {"DQUOTE", {"..X.X", "..X.X", ".X.X.", ".....", ".....", ".....", "....."}},
    {"0", {".XXX.", "X...X", "X..XX", "X.X.X", "XX..X", "X...X", ".XXX."}},
    {"1", {"..X..", ".XX..", "..X..", "..X..", "..X..", "..X..", ".XXX."}},
    {"2", {".XXX.", "X...X", "....X", "...X.", "..X..", ".X...", "XXXXX"}},
    {"3", {"XXXXX", "...X.", "..X..", "...X.", "....X", "X...X", ".XXX."}},
    {"4", {"...X.", "..XX.", ".X.X.", "X..X.", "XXXXX", "...X.", "...X."}},
    {"5", {"XXXXX", "X....", "XXXX.", "....X", "....X", "X...X", ".XXX."}},
    {"6", {"..XX.", ".X...", "X....", "XXXX.", "X...X", "X...X", ".XXX."}},
    {"7", {"XXXXX", "....X", "...X.", "..X..", ".X...", ".X...", ".X..."}},
    {"8", {".XXX.", "X...X", "X...X", ".XXX.", "X...X", "X...X", ".XXX."}},
    {"9", {".XXX.", "X...X", "X...X", ".XXXX", "....X", "...X.", ".XX.."}},
    {"E", {"XXXXX", "X....", "X....", "XXXX.", "X....", "X....", "XXXXX"}},
    {"N", {"X...X", "X...X", "XX..X", "X.X.X", "X..XX", "X...X", "X...X"}},
    {"S", {".XXX.", "X...X", "X....", ".XXX.", "....X", "X...X", ".XXX."}},
    {"W", {"X...X", "X...X", "X...X", "X...X", "X.X.X", "X.X.X", ".X.X."}},
}};

}  // namespace

const std::array<Glyph, 18>& glyphs() { return kGlyphs; }

std::string glyphPictureId(std::string_view tag) {
    std::string id(kPicturePrefix);
    id += tag;
    return id;
}

const ImageList& glyphImageList() {
    // Fixed pictures, built once and never changed.
    static const ImageList list = [] {
        ImageList built;
        for (const Glyph& glyph : kGlyphs) {
            built.add("", std::string(glyph.tag), Picture{glyphPictureId(glyph.tag), kGlyphWidthPx, kGlyphHeightPx, PictureSource::glyph});
        }
        return built;
    }();
    return list;
}

const Glyph* glyphForPicture(std::string_view pictureId) {
    if (!pictureId.starts_with(kPicturePrefix)) {
        return nullptr;
    }
    const std::string_view tag = pictureId.substr(kPicturePrefix.size());
    for (const Glyph& glyph : kGlyphs) {
        if (glyph.tag == tag) {
            return &glyph;
        }
    }
    return nullptr;
}

GlyphPixels glyphPixels(const Glyph& glyph) {
    GlyphPixels pixels{};
    for (int y = 0; y < kGlyphHeightPx; ++y) {
        for (int x = 0; x < kGlyphWidthPx; ++x) {
            // Every third pixel column and row is the gap between dots.
            const bool gap = x % 3 == 2 || y % 3 == 2;
            const bool lit = !gap && glyph.rows[static_cast<std::size_t>(y / 3)][static_cast<std::size_t>(x / 3)] == 'X';
            pixels[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = gap ? kGlyphGap : (lit ? kGlyphLit : kGlyphUnlit);
        }
    }
    return pixels;
}
