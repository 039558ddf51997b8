#pragma once

#include <string>
#include <string_view>

#include "shared/global_vars.h"

/// One record line of the map index (trimmed, not a comment) as a map whose
/// picture lies in mapFolder.
MapInfo mapRecord(std::string line, const std::string& mapFolder);

/// Whether an index line holds no record: empty, or a comment.
bool isSkippedLine(std::string_view line);
