#pragma once

#include <QImage>

#include "platform/pixel_reader.h"

/// Pixels of a QImage as 0x00BBGGRR, the order the core compares colours in.
class QImagePixelReader : public PixelReader {
public:
    explicit QImagePixelReader(QImage image);

    int32_t width() const override;
    int32_t height() const override;
    uint32_t pixel(int32_t x, int32_t y) const override;

private:
    QImage m_image;
};
