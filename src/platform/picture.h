#pragma once

#include <string>

/// Where a picture's pixels come from.
enum class PictureSource {
    embedded,  // one of the window's own pictures, by id
    glyph,     // a dot-matrix glyph, drawn from its dot table
    file,      // a picture file on disk, by path
};

/// A picture as the core sees it: what the shell resolves to pixels, and its
/// size. A picture control takes its picture's size.
struct Picture {
    std::string id;  // the embedded id, the glyph's picture id, or the file's path
    int widthPx = 0;
    int heightPx = 0;
    PictureSource source = PictureSource::embedded;

    bool empty() const { return id.empty(); }
    bool operator==(const Picture&) const = default;
};
