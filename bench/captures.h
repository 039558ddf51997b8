#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

/// Every capture of the test data, one after the other, as one byte stream.
inline std::string allCaptures() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(ORBALIN_TEST_DATA "/nmea")) {
        if (entry.path().extension() == ".log") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    std::string bytes;
    for (const auto& file : files) {
        std::string one(std::filesystem::file_size(file), '\0');
        std::ifstream(file, std::ios::binary).read(one.data(), static_cast<std::streamsize>(one.size()));
        bytes += one;
    }
    return bytes;
}
