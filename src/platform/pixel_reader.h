#pragma once

#include <cstdint>

/// Reads the pixels of one picture. Colours are 0x00BBGGRR.
class PixelReader {
public:
    /// What a read outside the picture gives; never a real colour.
    static constexpr uint32_t kInvalidColour = 0xFFFFFFFFu;

    virtual ~PixelReader() = default;

    virtual int32_t width() const = 0;
    virtual int32_t height() const = 0;

    /// Colour of pixel (x, y), or kInvalidColour outside the picture.
    virtual uint32_t pixel(int32_t x, int32_t y) const = 0;
};
