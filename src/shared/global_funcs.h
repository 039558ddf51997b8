#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace GlobalFuncs {

/// The one text-to-number rule: a leading number, "." as decimal point,
/// blanks, tabs and line feeds skipped anywhere, 0 when there is none.
double textToNumber(std::string_view text);

/// Nearest whole number, halves to the even neighbour, saturating at the
/// ends of the 32-bit range; NaN gives 0.
int32_t toInt32(double value);

/// As toInt32, but a result outside the 16-bit range gives 0.
int16_t toInt16OrZero(double value);

/// Hemisphere letter and ddmm.mmmm / dddmm.mmmm text to signed decimal
/// degrees; "S" and "W" (exactly) are negative.
double nmeaToDegrees(std::string_view hemisphere, std::string_view value);

/// Field fieldNum (from 1) of text split at separator, which is matched
/// regardless of letter case; a trailing CR LF is dropped.
std::string getField(std::string_view text, int32_t fieldNum, std::string_view separator);

/// Spaces removed at both ends (only spaces, as the file formats say).
std::string_view trimBlanks(std::string_view text);

/// ASCII letters upper-cased; other bytes unchanged.
std::string toUpperAscii(std::string_view text);

/// pi as the program takes it everywhere.
constexpr double kPi = 3.1415926535;

/// The Miller cylindrical ordinate of a latitude, in degree units. Not
/// finite where the tangent it takes is not positive (beyond about 112.5
/// degrees either way).
double miller(double latitude);

/// Degrees to radians with the program's pi.
double degToRad(double degrees);

/// Radians to degrees with the program's pi.
double radToDeg(double radians);

/// Arcsine in radians by way of the arctangent; +-kPi / 2 at +-1 exactly, NaN
/// beyond.
double arcSin(double x);

}  // namespace GlobalFuncs
