#pragma once

#include <cctype>
#include <string>
#include <string_view>

/// A parameterised case's name from its legend: what is not a letter or a
/// digit becomes '_', as test names allow nothing else.
inline std::string caseName(std::string_view legend) {
    std::string name(legend);
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name;
}
