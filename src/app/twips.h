#pragma once

// The one place where model twips become screen pixels.

#include "controls/control.h"

/// Farthest a converted position or size reaches either way, in pixels:
/// far beyond any window, and far from where pixel arithmetic overflows.
constexpr float kMaxPx = 1.0e6f;

/// Twips to the nearest pixel; halves go up, so a shift in twips shifts every
/// converted position alike on both sides of zero. Values beyond kMaxPx are
/// clamped to it, and what is not a number gives 0.
constexpr int toPx(float twips) {
    float px = twips / static_cast<float>(kTwipsPerPixel) + 0.5f;
    if (!(px == px)) {
        return 0;
    }
    px = px > kMaxPx ? kMaxPx : (px < -kMaxPx ? -kMaxPx : px);
    const int whole = static_cast<int>(px);
    return static_cast<float>(whole) > px ? whole - 1 : whole;
}
