#include <gtest/gtest.h>

#include <string>

#include "gps_input/nmea_field.h"
#include "shared/global_funcs.h"

namespace {

const std::string kGgaFields = "123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47";

TEST(GetNMEAField, PicksFieldsOfAGga) {
    const struct {
        int32_t field;
        std::string expected;
    } cases[] = {
        {-3, "123519"}, {0, "123519"}, {1, "123519"}, {2, "4807.038"}, {3, "N"},
        {6, "1"},       {7, "08"},     {13, ""},      {14, ""},        {15, ""},
        {1000, ""},
    };
    for (const auto& c : cases) {
        std::string text = kGgaFields;
        EXPECT_EQ(getNMEAField(text, c.field), c.expected) << "field " << c.field;
    }
}

TEST(GetNMEAField, CutsTheCallersTextAtTheFirstStar) {
    std::string text = kGgaFields + "\r\n";
    EXPECT_EQ(getNMEAField(text, 2), "4807.038");
    EXPECT_EQ(text, "123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,");
    // Later calls on the cut text give the same fields.
    EXPECT_EQ(getNMEAField(text, 14), "");
    EXPECT_EQ(getNMEAField(text, 7), "08");

    std::string twoStars = "a,b*c,d*e";
    EXPECT_EQ(getNMEAField(twoStars, 2), "b");
    EXPECT_EQ(twoStars, "a,b");
}

TEST(GetNMEAField, TextWithoutStarKeepsItsLineEnd) {
    std::string text = "1,45\r\n";
    EXPECT_EQ(getNMEAField(text, 2), "45\r\n");
    EXPECT_EQ(text, "1,45\r\n");
    EXPECT_DOUBLE_EQ(GlobalFuncs::textToNumber(getNMEAField(text, 2)), 45);
}

TEST(GetNMEAField, TextWithoutComma) {
    std::string text = "abc";
    EXPECT_EQ(getNMEAField(text, 1), "abc");
    EXPECT_EQ(getNMEAField(text, 2), "");
    std::string empty;
    EXPECT_EQ(getNMEAField(empty, 1), "");
    std::string blanks = " a , b ";
    EXPECT_EQ(getNMEAField(blanks, 2), " b ");  // nothing is trimmed
}

}  // namespace
