#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "main_window/main_form.h"
#include "shared/global_funcs.h"

using GlobalFuncs::textToNumber;

namespace {

// Stands for the degree sign while the read-out is put together.
constexpr char kDegreeMark = '\xF8';

// Characters from..from+count of text, as many of them as there are.
std::string_view part(std::string_view text, std::size_t from, std::size_t count) {
    return from < text.size() ? text.substr(from, count) : std::string_view{};
}

// The number as text, without leading zeros or blanks, and never in
// scientific form (1e5 is 100000).
std::string numberText(double value) {
    if (value == 0) {
        return "0";  // also for -0
    }
    char buffer[400];  // room for the largest double written out
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

// The hemisphere letter stands at 0, then degreeDigits degree characters
// (2 for a latitude, 3 for a longitude), two minute characters, the point
// and the minute's decimals.
std::string readoutText(std::string_view t, std::size_t degreeDigits) {
    const std::size_t minutesAt = 1 + degreeDigits;
    const std::string_view letter = part(t, 0, 1);
    const std::string degrees = numberText(textToNumber(part(t, 1, degreeDigits)));
    const std::string_view minutes = part(t, minutesAt, 2);
    const std::string_view decimals = part(t, minutesAt + 3, 4);

    std::string s;
    s.append(letter).append(degrees).append(1, kDegreeMark).append(minutes).append("'");
    if (t.find('.') != std::string_view::npos) {
        // The seconds are cut towards zero, never rounded up to 60; decimals
        // such as 1e10 give more than 32 bits hold.
        const double fraction = textToNumber("0." + std::string(decimals));
        const double seconds = std::trunc(fraction * 60);
        if (seconds < 10) {
            s += '0';
        }
        s.append(numberText(seconds)).append("\"");
    }
    return s;
}

std::string glyphTag(char c) {
    switch (c) {
        case ' ':
            return "SPACE";
        case kDegreeMark:
            return "DEGREES";
        case '\'':
            return "QUOTE";
        case '"':
            return "DQUOTE";
        default:
            return std::string(1, c);
    }
}

template <class Cells>
void fillCells(Cells& cells, const std::string& s) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i].value(i < s.size() ? glyphTag(s[i]) : "SPACE");
    }
}

}  // namespace

void mainForm::dispLatitude(const std::string& latitude) { fillCells(MDLat, readoutText(latitude, 2)); }

void mainForm::dispLongitude(const std::string& longitude) { fillCells(MDLong, readoutText(longitude, 3)); }
