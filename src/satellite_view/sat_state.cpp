#include "satellite_view/sat_state.h"

namespace {

constexpr Colour kBlack = rgb(0, 0, 0);
constexpr Colour kGreen = rgb(0, 255, 0);
constexpr Colour kDarkGreen = rgb(0, 180, 0);
constexpr Colour kRed = rgb(255, 0, 0);

constexpr SatColours kUsed{kDarkGreen, kDarkGreen, kGreen, kGreen, kDarkGreen, kGreen, kBlack};
constexpr SatColours kTracked{kDarkGreen, kDarkGreen, kBlack, kGreen, kBlack, kGreen, kGreen};
constexpr SatColours kNotTracked{kRed, kBlack, kBlack, kBlack, kBlack, kRed, kRed};

}  // namespace

std::string decimalText(int32_t number) { return std::to_string(number); }

SatState satState(int32_t snr, int32_t prn, std::string_view usedSats) {
    if (snr <= 0) {
        return SatState::notTracked;
    }
    // The bars keep PRN 5 from matching the entry of PRN 15. Built by
    // appending, which GCC's Release build takes without a false -Wrestrict.
    std::string entry = "|";
    entry += decimalText(prn);
    entry += '|';
    if (usedSats.find(entry) != std::string_view::npos) {
        return SatState::used;
    }
    return SatState::tracked;
}

const SatColours& satColours(SatState state) {
    switch (state) {
        case SatState::used:
            return kUsed;
        case SatState::tracked:
            return kTracked;
        case SatState::notTracked:
            break;
    }
    return kNotTracked;
}
