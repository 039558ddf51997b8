#pragma once

#include <string>
#include <variant>

#include "platform/picture.h"

/// Loads picture files (the maps).
class PictureLoader {
public:
    virtual ~PictureLoader() = default;

    /// The picture of the file at path, with its pixel size, or the reason it
    /// cannot be read.
    virtual std::variant<Picture, std::string> loadPicture(const std::string& path) = 0;
};
