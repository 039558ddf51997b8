#pragma once

// The one place where model twips become screen pixels.

#include "controls/control.h"

/// Twips to the nearest pixel; halves go up, so a shift in twips shifts every
/// converted position alike on both sides of zero.
constexpr int toPx(float twips) {
    const float px = twips / static_cast<float>(kTwipsPerPixel) + 0.5f;
    const int whole = static_cast<int>(px);
    return static_cast<float>(whole) > px ? whole - 1 : whole;
}
