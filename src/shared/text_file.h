#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

/// What a line visitor wants next.
enum class LineVisit { more, stop };

/// How far the reader got through a file.
enum class TextRead {
    failed,  // no ordinary file, or it cannot be read
    whole,   // to its end, or until the visitor stopped
    part,    // the first maxFileBytes bytes only
};

/// Reads an 8-bit text file one line at a time and hands each line to visit
/// until it answers stop. A line ends at CR LF, at a lone CR or at a lone LF,
/// and the end is not part of the line.
///
/// Lines longer than maxLineBytes keep their first maxLineBytes bytes, and
/// no more than the first maxFileBytes bytes of the file are read, so no file
/// can make the reader hold more than one capped line nor read for long; a
/// line that runs past maxFileBytes is left out whole.
TextRead forEachTextLine(const std::string& path, std::size_t maxLineBytes, std::size_t maxFileBytes,
                         const std::function<LineVisit(std::string_view line)>& visit);
