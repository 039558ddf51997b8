#pragma once

#include <cstdio>
#include <string>
#include <string_view>

/// A sentence as a receiver sends it: "$", the body, "*", the checksum of
/// the body in two hex digits, CR LF.
inline std::string nmea(std::string_view body) {
    unsigned sum = 0;
    for (const char c : body) {
        sum ^= static_cast<unsigned char>(c);
    }
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02X", sum);
    // Appended piece by piece, which GCC's Release build takes without a
    // false -Wrestrict.
    std::string sentence = "$";
    sentence += body;
    sentence += '*';
    sentence += hex;
    sentence += "\r\n";
    return sentence;
}
