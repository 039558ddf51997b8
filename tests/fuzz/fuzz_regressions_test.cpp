#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_harness.h"

namespace {

// Every input a fuzz target once failed on, and the hand-made ones beside
// them, through the same harness the target runs.
std::vector<std::filesystem::path> inputsOf(const std::string& target) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(ORBALIN_TEST_DATA "/fuzz-regressions/" + target)) {
        files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string contentsOf(const std::filesystem::path& file) {
    std::string bytes(std::filesystem::file_size(file), '\0');
    std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

TEST(FuzzRegressions, FileReaders) {
    const auto files = inputsOf("file_readers");
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        EXPECT_EQ(FuzzHarness::readFiles(contentsOf(file)), std::nullopt) << file.filename();
    }
}

TEST(FuzzRegressions, Receive) {
    const auto files = inputsOf("receive");
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        EXPECT_EQ(FuzzHarness::receive(contentsOf(file)), std::nullopt) << file.filename();
    }
}

}  // namespace
