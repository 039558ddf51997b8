#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/text_file.h"
#include "support/temp_folder.h"

namespace {

using Lines = std::vector<std::string>;

// Every line the reader hands over, or nothing when it gives false.
std::optional<Lines> readLines(const std::filesystem::path& path, std::size_t maxLineBytes = 64) {
    Lines lines;
    const bool read = forEachTextLine(path.string(), maxLineBytes, [&](std::string_view line) {
        lines.emplace_back(line);
        return LineVisit::more;
    });
    return read ? std::optional(lines) : std::nullopt;
}

TEST(ForEachTextLine, SplitsAtEveryKindOfLineEnd) {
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
        const auto lines = readLines(folder.path() / "f.txt");
        ASSERT_TRUE(lines.has_value()) << c.legend;
        EXPECT_EQ(*lines, c.expected) << c.legend;
    }
}

TEST(ForEachTextLine, AbsentOrNoOrdinaryFileGivesNothing) {
    TempFolder folder;
    EXPECT_FALSE(readLines(folder.path() / "missing").has_value());
    std::filesystem::create_directory(folder.path() / "dir");
    EXPECT_FALSE(readLines(folder.path() / "dir").has_value());
}

TEST(ForEachTextLine, CutsOverlongLines) {
    TempFolder folder;
    folder.write("f.txt", std::string(100, 'x') + "\nshort\n");
    const auto lines = readLines(folder.path() / "f.txt", 10);
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(*lines, (Lines{std::string(10, 'x'), "short"}));
}

TEST(ForEachTextLine, BoundsHoldOnLargeFiles) {
    constexpr std::size_t k20MB = 20 * 1024 * 1024;
    TempFolder folder;
    const auto path = folder.path() / "f.txt";

    folder.write("f.txt", std::string(k20MB, 'x') + "\r\nlast");
    EXPECT_EQ(readLines(path, 10), (Lines{std::string(10, 'x'), "last"})) << "one 20 MB line";

    folder.write("f.txt", std::string(k20MB, '\n') + "last");
    std::size_t count = 0;
    std::string lastLine;
    EXPECT_TRUE(forEachTextLine(path.string(), 10, [&](std::string_view line) {
        ++count;
        lastLine = line;
        return LineVisit::more;
    }));
    EXPECT_EQ(count, k20MB + 1) << "20 MB of line ends";
    EXPECT_EQ(lastLine, "last") << "20 MB of line ends";
}

TEST(ForEachTextLine, StopsWhenTheVisitorSaysSo) {
    TempFolder folder;
    folder.write("f.txt", "a\nb\nc\nd");
    Lines seen;
    EXPECT_TRUE(forEachTextLine((folder.path() / "f.txt").string(), 64, [&](std::string_view line) {
        seen.emplace_back(line);
        return line == "b" ? LineVisit::stop : LineVisit::more;
    }));
    EXPECT_EQ(seen, (Lines{"a", "b"}));
}

}  // namespace
