#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

/// What a line visitor wants next.
enum class LineVisit { more, stop };

/// Reads an 8-bit text file one line at a time and hands each line to visit
/// until it answers stop. A line ends at CR LF, at a lone CR or at a lone LF,
/// and the end is not part of the line.
///
/// Lines longer than maxLineBytes keep their first maxLineBytes bytes, so no
/// file can make the reader hold more than one capped line. Gives false when
/// the path is no ordinary file or cannot be read.
bool forEachTextLine(const std::string& path, std::size_t maxLineBytes,
                     const std::function<LineVisit(std::string_view line)>& visit);
