#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_harness.h"
#include "support/data_files.h"

namespace {

// Every input a fuzz target once failed on, and the hand-made ones beside
// them, through the same harness the target runs.
std::vector<std::filesystem::path> inputsOf(const std::string& target) {
    return filesIn(ORBALIN_TEST_DATA "/fuzz-regressions/" + target);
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
