#include "shared/global_funcs.h"

#include <cerrno>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace GlobalFuncs {

namespace {

bool isSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
char asciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// strtod in the "C" locale, whatever the user's locale says.
double parseCLocale(const std::string& number) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    errno = 0;
    double value = strtod_l(number.c_str(), nullptr, cLocale);
    if (std::isinf(value)) {
        value = std::copysign(DBL_MAX, value);
    }
    return value;
}

}  // namespace

double textToNumber(std::string_view text) {
    // Gather the leading number without the skipped characters, then let
    // strtod read exactly that.
    std::string number;
    size_t i = 0;
    auto peek = [&]() -> char {
        while (i < text.size() && isSkipped(text[i])) {
            ++i;
        }
        return i < text.size() ? text[i] : '\0';
    };

    char c = peek();
    if (c == '+' || c == '-') {
        number += c;
        ++i;
    }
    bool seenPoint = false;
    bool seenDigit = false;
    for (c = peek(); c != '\0'; c = peek()) {
        if (isDigit(c)) {
            seenDigit = true;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
        number += c;
        ++i;
    }
    if (!seenDigit) {
        return 0.0;
    }
    if (c == 'e' || c == 'E') {
        size_t mark = i;
        std::string exponent = "e";
        ++i;
        char s = peek();
        if (s == '+' || s == '-') {
            exponent += s;
            ++i;
        }
        bool expDigit = false;
        for (char d = peek(); isDigit(d); d = peek()) {
            exponent += d;
            expDigit = true;
            ++i;
        }
        if (expDigit) {
            number += exponent;
        } else {
            i = mark;
        }
    }
    return parseCLocale(number);
}

int32_t toInt32(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    const double r = std::nearbyint(value);  // default rounding: halves to even
    if (r >= 2147483647.0) {
        return std::numeric_limits<int32_t>::max();
    }
    if (r <= -2147483648.0) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(r);
}

int16_t toInt16OrZero(double value) {
    const int32_t r = toInt32(value);
    if (r > std::numeric_limits<int16_t>::max() || r < std::numeric_limits<int16_t>::min()) {
        return 0;
    }
    return static_cast<int16_t>(r);
}

double nmeaToDegrees(std::string_view hemisphere, std::string_view value) {
    size_t point = value.find('.');
    if (point == std::string_view::npos) {
        point = value.size();
    }
    // Minutes are the two digits before the point and the fraction; digits
    // missing on the left (a too short value) read as 0.
    const size_t minutesStart = point >= 2 ? point - 2 : 0;
    const double minutes = textToNumber(value.substr(minutesStart));
    const double degrees = textToNumber(value.substr(0, minutesStart));
    double result = degrees + minutes / 60.0;
    if (hemisphere == "S" || hemisphere == "W") {
        result = -result;
    }
    return result;
}

std::string getField(std::string_view text, int32_t fieldNum, std::string_view separator) {
    auto findNoCase = [&](size_t from) -> size_t {
        if (separator.empty() || separator.size() > text.size()) {
            return std::string_view::npos;
        }
        for (size_t p = from; p + separator.size() <= text.size(); ++p) {
            bool same = true;
            for (size_t k = 0; k < separator.size() && same; ++k) {
                same = asciiUpper(text[p + k]) == asciiUpper(separator[k]);
            }
            if (same) {
                return p;
            }
        }
        return std::string_view::npos;
    };

    std::string result;
    size_t start = 0;
    for (int32_t i = 1; i <= fieldNum && start <= text.size(); ++i) {
        const size_t p = findNoCase(start);
        const size_t end = p == std::string_view::npos ? text.size() : p;
        if (i == fieldNum) {
            result = text.substr(start, end - start);
            break;
        }
        if (p == std::string_view::npos) {
            break;
        }
        start = p + separator.size();
    }
    if (result.size() >= 2 && result.compare(result.size() - 2, 2, "\r\n") == 0) {
        result.resize(result.size() - 2);
    }
    return result;
}

std::string_view trimBlanks(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::string toUpperAscii(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        c = asciiUpper(c);
    }
    return upper;
}

double miller(double latitude) {
    const double phi = (latitude * kPi) / 180;
    const double t = phi * 0.4 + 0.785398163375;
    const double v = std::log(std::tan(t));
    const double r = 1.25 * v;
    return (r * 180) / kPi;
}

double degToRad(double degrees) { return (degrees * kPi) / 180; }

double radToDeg(double radians) { return (radians * 180) / kPi; }

double arcSin(double x) {
    const double s = std::sqrt((-x) * x + 1);
    if (s == 0) {
        return std::copysign(kPi / 2, x);  // no quotient to take the arctangent of
    }
    return std::atan(x / s);
}

}  // namespace GlobalFuncs
