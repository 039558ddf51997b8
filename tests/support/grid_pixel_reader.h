#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/pixel_reader.h"

/// A picture drawn as text rows: '.' is the key colour (blue), any other
/// character a solid colour of its own, so solid pixels need not agree.
class GridPixelReader : public PixelReader {
public:
    static constexpr uint32_t kBlue = 0x00FF0000u;

    explicit GridPixelReader(std::vector<std::string> rows) : m_rows(std::move(rows)) {}

    int32_t width() const override { return m_rows.empty() ? 0 : static_cast<int32_t>(m_rows[0].size()); }
    int32_t height() const override { return static_cast<int32_t>(m_rows.size()); }

    uint32_t pixel(int32_t x, int32_t y) const override {
        if (x < 0 || y < 0 || y >= height() || x >= static_cast<int32_t>(m_rows[static_cast<std::size_t>(y)].size())) {
            return kInvalidColour;
        }
        const char c = m_rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
        return c == '.' ? kBlue : 0x00FFFF00u | static_cast<uint8_t>(c);
    }

private:
    std::vector<std::string> m_rows;
};
