#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/picture_loader.h"
#include "support/grid_pixel_reader.h"

/// Picture files by path with their pixel sizes; any other path fails.
/// Pixels are known only for the pictures given them.
class FakePictureLoader : public PictureLoader {
public:
    void addFile(const std::string& path, int widthPx, int heightPx) {
        m_files[path] = Picture{path, widthPx, heightPx, PictureSource::file};
    }

    std::variant<Picture, std::string> loadPicture(const std::string& path) override {
        ++loads;
        const auto it = m_files.find(path);
        if (it == m_files.end()) {
            return std::string("No such file or directory");
        }
        return it->second;
    }

    /// Rows as GridPixelReader draws them, for the picture with this id.
    void addPixels(const std::string& id, std::vector<std::string> rows) { m_pixels[id] = std::move(rows); }

    std::unique_ptr<PixelReader> readPixels(const Picture& picture) override {
        const auto it = m_pixels.find(picture.id);
        return std::make_unique<GridPixelReader>(it == m_pixels.end() ? std::vector<std::string>{} : it->second);
    }

    int loads = 0;

private:
    std::map<std::string, Picture> m_files;
    std::map<std::string, std::vector<std::string>> m_pixels;
};
