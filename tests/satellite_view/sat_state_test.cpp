#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "satellite_view/sat_state.h"

namespace {

TEST(SatState, DecidedBySnrThenByTheBarredPrn) {
    const struct {
        const char* legend;
        int32_t snr;
        int32_t prn;
        const char* usedSats;
        SatState expected;
    } cases[] = {
        {"PRN 5 against only PRN 15", 40, 5, "|15|", SatState::tracked},
        {"PRN 5 against 5 and 12", 40, 5, "|5||12|", SatState::used},
        {"PRN 12 against 5 and 12", 40, 12, "|5||12|", SatState::used},
        {"PRN 1 is not PRN 12", 40, 1, "|12|", SatState::tracked},
        {"PRN 2 is not the end of 12", 40, 2, "|12|", SatState::tracked},
        {"nothing used", 40, 5, "", SatState::tracked},
        {"SNR 1 is tracked", 1, 5, "", SatState::tracked},
        {"used PRN with SNR 0", 0, 5, "|5||12|", SatState::notTracked},
        {"negative SNR", -3, 5, "|5|", SatState::notTracked},
        {"most negative SNR", std::numeric_limits<int32_t>::min(), 5, "|5|", SatState::notTracked},
        {"PRN 0 tracked", 30, 0, "|5|", SatState::tracked},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(satState(c.snr, c.prn, c.usedSats), c.expected) << c.legend;
    }
}

TEST(SatState, DecimalTextHasNoLeadingZeroOrBlank) {
    const struct {
        int32_t number;
        const char* text;
    } cases[] = {{7, "7"}, {0, "0"}, {12, "12"}, {-5, "-5"}, {2147483647, "2147483647"},
                 {std::numeric_limits<int32_t>::min(), "-2147483648"}};
    for (const auto& c : cases) {
        EXPECT_EQ(decimalText(c.number), c.text);
    }
}

}  // namespace
