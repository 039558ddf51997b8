#pragma once

#include <cstdint>

/// Twips in a pixel at the design resolution of 96 dots per inch.
constexpr int kTwipsPerPixel = 15;

/// What the container gives every control: its place in the container, in
/// twips, and whether it shows. Fractional twips are kept.
struct ControlBase {
    float left = 0.0f;
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    bool visible = true;
};

/// A colour as 0x00BBGGRR; with the top bit set, a system colour by index.
using Colour = uint32_t;

constexpr Colour rgb(uint8_t r, uint8_t g, uint8_t b) {
    return static_cast<Colour>(r) | (static_cast<Colour>(g) << 8) | (static_cast<Colour>(b) << 16);
}

constexpr bool isSystemColour(Colour c) { return (c & 0x80000000u) != 0; }
