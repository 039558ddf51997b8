#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "shared/global_funcs.h"

using namespace GlobalFuncs;

namespace {

struct NumberCase {
    const char* legend;
    std::string text;
    double expected;
};

TEST(TextToNumber, ReadsTheLeadingNumber) {
    const NumberCase cases[] = {
        {"leading zero", "08", 8},
        {"fraction", "4807.038", 4807.038},
        {"minutes text", "07.038", 7.038},
        {"negative", "-12", -12},
        {"plus sign", "+3.5", 3.5},
        {"line end stops it", "45\r\n", 45},
        {"empty", "", 0},
        {"letter", "N", 0},
        {"lone minus", "-", 0},
        {"lone point", ".", 0},
        {"blanks anywhere", " 1 2\t3\n.5", 123.5},
        {"sign then blank", "- 7", -7},
        {"no digits before point", ".25", 0.25},
        {"no digits after point", "5.", 5},
        {"second point stops", "1.2.3", 1.2},
        {"comma stops", "12,5", 12},
        {"checksum stops", "3*47", 3},
        {"exponent", "1.5E3", 1500},
        {"lower-case exponent with sign", "2e-2", 0.02},
        {"blank inside exponent", "1E 2", 100},
        {"E without digits is not an exponent", "7E", 7},
        {"E sign without digits", "7e+x", 7},
        {"letter after number", "12abc", 12},
        {"huge saturates", "1e999", std::numeric_limits<double>::max()},
        {"huge negative saturates", "-1e999", -std::numeric_limits<double>::max()},
        {"tiny underflows to zero", "1e-999", 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(textToNumber(c.text), c.expected) << c.legend << ": \"" << c.text << "\"";
    }
}

TEST(IntegerConversion, RoundsHalvesToEvenAndSaturates) {
    const struct {
        double value;
        int32_t expected;
    } cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-1.5, -2},
        {0.5, 0},
        {1.5, 2},
        {2.4999, 2},
        {-0.4, 0},
        {2147483647.0, 2147483647},
        {2147483647.4, 2147483647},
        {2147483648.0, 2147483647},
        {1e300, 2147483647},
        {-2147483648.0, -2147483648},
        {-2147483649.0, -2147483648},
        {-1e300, -2147483648},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toInt32(c.value), c.expected) << c.value;
    }
    EXPECT_EQ(toInt16OrZero(32767.0), 32767);
    EXPECT_EQ(toInt16OrZero(-32768.0), -32768);
    EXPECT_EQ(toInt16OrZero(32767.5), 0);  // rounds to 32768, outside the range
    EXPECT_EQ(toInt16OrZero(-40000.0), 0);
    EXPECT_EQ(toInt16OrZero(2.5), 2);
}

TEST(NmeaToDegrees, ConvertsCoordinates) {
    const struct {
        const char* legend;
        std::string hemisphere;
        std::string value;
        double expected;
    } cases[] = {
        {"latitude north", "N", "4807.038", 48.1173},
        {"longitude west", "W", "01131.000", -11.516667},
        {"longitude east", "N", "01131.000", 11.516667},
        {"south", "S", "3351.5", -33.858333},
        {"no point", "N", "4807", 48.116667},
        {"point at position 3", "N", "12.5", 0.208333},
        {"lower-case s is not south", "s", "3351.5", 33.858333},
        {"empty hemisphere", "", "3351.5", 33.858333},
        {"minutes over 60 taken as they come", "N", "4875.0", 49.25},
        {"empty value", "N", "", 0},
        {"one character", "N", "7", 7.0 / 60},
        {"point at position 2", "S", "5.5", -5.5 / 60},
        {"point at position 1", "N", ".5", 0.5 / 60},
        {"lone point", "N", ".", 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(nmeaToDegrees(c.hemisphere, c.value), c.expected, 5e-7) << c.legend;
    }
}

TEST(GetField, SplitsAtTheSeparator) {
    const struct {
        std::string text;
        int32_t field;
        std::string separator;
        std::string expected;
    } cases[] = {
        {"a=b=c", 2, "=", "b"},
        {"a=b=c", 3, "=", "c"},
        {"a=b", 3, "=", ""},
        {"abc", 1, "=", "abc"},
        {"a=b", 0, "=", ""},
        {"a=b", -1, "=", ""},
        {"a=b\r\n", 2, "=", "b"},
        {"a=", 2, "=", ""},
        {"=b", 1, "=", ""},
        {"aXbxc", 3, "x", "c"},  // the separator matches regardless of case
        {"a::b::c", 2, "::", "b"},
        {"a=b\n", 2, "=", "b\n"},  // only CR LF is dropped
    };
    for (const auto& c : cases) {
        EXPECT_EQ(getField(c.text, c.field, c.separator), c.expected) << c.text << " field " << c.field;
    }
}

}  // namespace
