#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "shared/text_file.h"
#include "support/temp_folder.h"

namespace {

using Lines = std::vector<std::string>;

TEST(ReadTextLines, SplitsAtEveryKindOfLineEnd) {
    const struct {
        const char* legend;
        std::string bytes;
        Lines expected;
    } cases[] = {
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"lone CR", "a\rb\r", {"a", "b"}},
        {"lone LF", "a\nb\n", {"a", "b"}},
        {"mixed", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"no end on last line", "a\r\nb", {"a", "b"}},
        {"empty lines kept", "a\r\n\r\n\nb", {"a", "", "", "b"}},
        {"LF CR is two ends", "a\n\rb", {"a", "", "b"}},
        {"empty file", "", {}},
        {"high bytes pass through", "\xC3\xA9t\xE9\r\n", {"\xC3\xA9t\xE9"}},
        {"NUL is an ordinary byte", std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
    };
    TempFolder folder;
    for (const auto& c : cases) {
        folder.write("f.txt", c.bytes);
        const auto lines = readTextLines((folder.path() / "f.txt").string());
        ASSERT_TRUE(lines.has_value()) << c.legend;
        EXPECT_EQ(*lines, c.expected) << c.legend;
    }
}

TEST(ReadTextLines, AbsentOrNoOrdinaryFileGivesNothing) {
    TempFolder folder;
    EXPECT_FALSE(readTextLines((folder.path() / "missing").string()).has_value());
    std::filesystem::create_directory(folder.path() / "dir");
    EXPECT_FALSE(readTextLines((folder.path() / "dir").string()).has_value());
}

TEST(ReadTextLines, CutsOverlongLines) {
    TempFolder folder;
    folder.write("f.txt", std::string(100, 'x') + "\nshort\n");
    const auto lines = readTextLines((folder.path() / "f.txt").string(), 10);
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(*lines, (Lines{std::string(10, 'x'), "short"}));
}

}  // namespace
