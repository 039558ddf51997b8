#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/picture_loader.h"

/// Picture files by path with their pixel sizes; any other path fails.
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

    int loads = 0;

private:
    std::map<std::string, Picture> m_files;
};
