#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

/// Reads an 8-bit text file as lines. A line ends at CR LF, at a lone CR or
/// at a lone LF, and the end is not part of the line. Gives nothing when
/// the path is no ordinary file or cannot be read.
///
/// Lines longer than maxLineBytes keep their first maxLineBytes bytes, so a
/// file without line ends cannot take unbounded memory per line.
std::optional<std::vector<std::string>> readTextLines(const std::string& path,
                                                      std::size_t maxLineBytes = 64 * 1024);
