#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "shared/global_vars.h"

// Only record 1 is ever used. The bounds of the readers of the map index and the configuration file, so
// that a huge or endless file costs neither unbounded memory (at most
// kMaxMaps records of one capped line each) nor time (no more than kMaxMaps
// capped lines' worth of bytes is read).
constexpr int32_t kMaxMaps = 4096;
constexpr std::size_t kMaxLineBytes = 8 * 1024;
constexpr std::size_t kMaxFileBytes = kMaxMaps * kMaxLineBytes;

/// One record line of the map index (trimmed, not a comment) as a map whose
/// picture lies in mapFolder.
MapInfo mapRecord(std::string line, const std::string& mapFolder);

/// Whether an index line holds no record: empty, or a comment.
bool isSkippedLine(std::string_view line);
