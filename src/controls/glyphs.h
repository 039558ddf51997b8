#pragma once

#include <array>
#include <string>
#include <string_view>

#include "controls/control.h"
#include "platform/image_list.h"

// The 18 glyphs of the dot-matrix cell: 5 x 7 dots, drawn as 14 x 20 pixels.

constexpr int kGlyphColumns = 5;
constexpr int kGlyphRows = 7;
constexpr int kGlyphWidthPx = 14;
constexpr int kGlyphHeightPx = 20;

constexpr Colour kGlyphLit = rgb(174, 255, 255);
constexpr Colour kGlyphUnlit = rgb(110, 0, 0);
constexpr Colour kGlyphGap = rgb(0, 0, 0);

/// One glyph: its tag and its rows of dots from the top, "X" lit, "." unlit.
struct Glyph {
    std::string_view tag;
    std::array<std::string_view, kGlyphRows> rows;
};

/// The glyphs in their stored order; image n of the list is glyph n - 1.
const std::array<Glyph, 18>& glyphs();

/// The image list every cell shows from: one picture per glyph, tagged, with
/// the id glyphPictureId(tag).
const ImageList& glyphImageList();

std::string glyphPictureId(std::string_view tag);

/// The glyph a picture id names, or nullptr.
const Glyph* glyphForPicture(std::string_view pictureId);

using GlyphPixels = std::array<std::array<Colour, kGlyphWidthPx>, kGlyphHeightPx>;

/// The glyph's pixel colours, [y][x]: dot (c, r) covers x = 3c..3c+1 and
/// y = 3r..3r+1, every other pixel is a gap.
GlyphPixels glyphPixels(const Glyph& glyph);
