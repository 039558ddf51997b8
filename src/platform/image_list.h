#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/picture.h"

/// Pictures by text key, and by position from 1 with a tag.
class ImageList {
public:
    struct Image {
        std::string key;
        std::string tag;
        Picture picture;
    };

    void add(std::string key, std::string tag, Picture picture) {
        m_images.push_back({std::move(key), std::move(tag), std::move(picture)});
    }

    std::size_t count() const { return m_images.size(); }

    /// Image at position index, counted from 1.
    const Image& image(std::size_t index) const { return m_images.at(index - 1); }

    std::optional<Picture> byKey(const std::string& key) const {
        for (const Image& img : m_images) {
            if (img.key == key) {
                return img.picture;
            }
        }
        return std::nullopt;
    }

private:
    std::vector<Image> m_images;
};
