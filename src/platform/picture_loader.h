#pragma once

#include <memory>
#include <string>
#include <variant>

#include "platform/picture.h"
#include "platform/pixel_reader.h"

/// Loads picture files (the maps), and reads the pixels of any picture.
class PictureLoader {
public:
    virtual ~PictureLoader() = default;

    /// The picture of the file at path, with its pixel size, or the reason it
    /// cannot be read.
    virtual std::variant<Picture, std::string> loadPicture(const std::string& path) = 0;

    /// The pixels of a picture; one that cannot be resolved has none (its
    /// width and height are 0).
    virtual std::unique_ptr<PixelReader> readPixels(const Picture& picture) = 0;
};
