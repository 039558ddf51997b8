#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/started_form.h"

namespace {

using Cells = std::vector<std::string>;

// The read-out cells as the start-up creates them.
class PositionReadout : public ::testing::Test {
protected:
    template <class Row>
    static Cells valuesOf(const Row& row) {
        Cells values;
        for (std::size_t i = 0; i < row.size(); ++i) {
            values.push_back(row[i].value());
        }
        return values;
    }

    StartedForm fx;
    mainForm& form = fx.form;
};

struct ReadoutCase {
    const char* text;
    Cells cells;
};

TEST_F(PositionReadout, Latitude) {
    const ReadoutCase cases[] = {
        {"N5123.4567", {"N", "5", "1", "DEGREES", "2", "3", "QUOTE", "2", "7", "DQUOTE"}},
        {"N4807.038", {"N", "4", "8", "DEGREES", "0", "7", "QUOTE", "0", "2", "DQUOTE"}},
        {"S0745.5", {"S", "7", "DEGREES", "4", "5", "QUOTE", "3", "0", "DQUOTE", "SPACE"}},
        {"N0512.3000", {"N", "5", "DEGREES", "1", "2", "QUOTE", "1", "8", "DQUOTE", "SPACE"}},
        {"S0000.0000", {"S", "0", "DEGREES", "0", "0", "QUOTE", "0", "0", "DQUOTE", "SPACE"}},
        {"N5123.45678", {"N", "5", "1", "DEGREES", "2", "3", "QUOTE", "2", "7", "DQUOTE"}},
        {"N5123", {"N", "5", "1", "DEGREES", "2", "3", "QUOTE", "SPACE", "SPACE", "SPACE"}},
        {"N", {"N", "0", "DEGREES", "QUOTE", "SPACE", "SPACE", "SPACE", "SPACE", "SPACE", "SPACE"}},
        {"", {"0", "DEGREES", "QUOTE", "SPACE", "SPACE", "SPACE", "SPACE", "SPACE", "SPACE", "SPACE"}},
        // Cut towards zero: 0.9999 x 60 = 59.994 shows 59, never 60.
        {"N5123.9999", {"N", "5", "1", "DEGREES", "2", "3", "QUOTE", "5", "9", "DQUOTE"}},
        // The fourth decimal counts and the fifth does not: 0.0167 x 60 =
        // 1.002, but 0.016 x 60 = 0.96 and 0.0166 x 60 = 0.996.
        {"N0000.0167", {"N", "0", "DEGREES", "0", "0", "QUOTE", "0", "1", "DQUOTE", "SPACE"}},
        {"N0000.01667", {"N", "0", "DEGREES", "0", "0", "QUOTE", "0", "0", "DQUOTE", "SPACE"}},
        // A malformed value: the point lands among the minute characters and
        // is passed on as a value that is no tag, like the lower-case letter.
        {"n512.345", {"n", "5", "1", "DEGREES", "2", ".", "QUOTE", "2", "7", "DQUOTE"}},
        // The degree characters are read by the number rule, which skips blanks.
        {"N 512.34", {"N", "5", "DEGREES", "1", "2", "QUOTE", "2", "0", "DQUOTE", "SPACE"}},
        // Decimals read as 0.1e10: 6e10 seconds, past the 32-bit range, all
        // digits written out.
        {"N5123.1e10", {"N", "5", "1", "DEGREES", "2", "3", "QUOTE", "6", "0", "0"}},
    };
    for (const auto& c : cases) {
        form.dispLatitude(c.text);
        EXPECT_EQ(valuesOf(form.MDLat), c.cells) << "\"" << c.text << "\"";
    }
}

TEST_F(PositionReadout, Longitude) {
    const ReadoutCase cases[] = {
        {"E00412.3456", {"E", "4", "DEGREES", "1", "2", "QUOTE", "2", "0", "DQUOTE", "SPACE", "SPACE"}},
        {"W12345.6789", {"W", "1", "2", "3", "DEGREES", "4", "5", "QUOTE", "4", "0", "DQUOTE"}},
        {"E01131.000", {"E", "1", "1", "DEGREES", "3", "1", "QUOTE", "0", "0", "DQUOTE", "SPACE"}},
        {"W00000.0000", {"W", "0", "DEGREES", "0", "0", "QUOTE", "0", "0", "DQUOTE", "SPACE", "SPACE"}},
        {"", {"0", "DEGREES", "QUOTE", "SPACE", "SPACE", "SPACE", "SPACE", "SPACE", "SPACE", "SPACE", "SPACE"}},
        // Degree characters read as 1e5 are written out as 100000.
        {"E1e512.3456", {"E", "1", "0", "0", "0", "0", "0", "DEGREES", "1", "2", "QUOTE"}},
    };
    for (const auto& c : cases) {
        form.dispLongitude(c.text);
        EXPECT_EQ(valuesOf(form.MDLong), c.cells) << "\"" << c.text << "\"";
    }
}

}  // namespace
