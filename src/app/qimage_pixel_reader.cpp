#include "qimage_pixel_reader.h"

#include <utility>

// One format up front, so pixel() is a plain read whatever the picture's
// own format (indexed, with alpha, ...); alpha is not part of the colour.
QImagePixelReader::QImagePixelReader(QImage image)
    : m_image(std::move(image).convertToFormat(QImage::Format_RGB32)) {}

int32_t QImagePixelReader::width() const { return m_image.width(); }

int32_t QImagePixelReader::height() const { return m_image.height(); }

uint32_t QImagePixelReader::pixel(int32_t x, int32_t y) const {
    if (!m_image.valid(x, y)) {
        return kInvalidColour;
    }
    const QRgb c = m_image.pixel(x, y);
    return static_cast<uint32_t>(qRed(c)) | (static_cast<uint32_t>(qGreen(c)) << 8) |
           (static_cast<uint32_t>(qBlue(c)) << 16);
}
