#pragma once

#include <cstdint>
#include <string>

/// Field fieldNum of a sentence's field text (what follows the sentence
/// id's comma): 1 or less is the first field, an absent field is empty.
/// Cuts fieldText at its first "*" in place, so the checksum and line end
/// are gone from the caller's variable after the first call.
std::string getNMEAField(std::string& fieldText, int32_t fieldNum);
