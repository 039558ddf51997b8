#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "controls/control.h"

/// Whether satIndex names one of the twelve satellite slots, 0 to 11.
constexpr bool isSatSlot(int32_t satIndex) { return satIndex >= 0 && satIndex < 12; }

/// How a satellite is shown, in every satellite display.
enum class SatState { used, tracked, notTracked };

/// A whole number in decimal, "-" in front when negative, no blank, no
/// leading zero: the form in which usedSats holds the PRNs.
std::string decimalText(int32_t number);

/// notTracked unless the SNR is above 0; then used when "|PRN|" occurs in
/// usedSats, tracked otherwise.
SatState satState(int32_t snr, int32_t prn, std::string_view usedSats);

/// The colours of one state: the signal-list row's, then the disc's.
struct SatColours {
    Colour prnText;
    Colour snrText;
    Colour barFill;
    Colour barBorder;
    Colour discFill;
    Colour discBorder;
    Colour discText;
};

const SatColours& satColours(SatState state);
