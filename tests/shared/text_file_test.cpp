#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/text_file.h"
#include "support/temp_folder.h"

namespace {

using Lines = std::vector<std::string>;

constexpr std::size_t kNoFileCap = std::size_t(1) << 40;

// Every line the reader hands over, or nothing when it fails or stops at the
// file cap.
std::optional<Lines> readLines(const std::filesystem::path& path, std::size_t maxLineBytes = 64) {
    Lines lines;
    const TextRead read = forEachTextLine(path.string(), maxLineBytes, kNoFileCap, [&](std::string_view line) {
        lines.emplace_back(line);
        return LineVisit::more;
    });
    return read == TextRead::whole ? std::optional(lines) : std::nullopt;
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
    EXPECT_EQ(forEachTextLine(path.string(), 10, kNoFileCap, [&](std::string_view line) {
        ++count;
        lastLine = line;
        return LineVisit::more;
    }), TextRead::whole);
    EXPECT_EQ(count, k20MB + 1) << "20 MB of line ends";
    EXPECT_EQ(lastLine, "last") << "20 MB of line ends";
}

TEST(ForEachTextLine, StopsWhenTheVisitorSaysSo) {
    TempFolder folder;
    folder.write("f.txt", "a\nb\nc\nd");
    Lines seen;
    EXPECT_EQ(forEachTextLine((folder.path() / "f.txt").string(), 64, kNoFileCap, [&](std::string_view line) {
        seen.emplace_back(line);
        return line == "b" ? LineVisit::stop : LineVisit::more;
    }), TextRead::whole);
    EXPECT_EQ(seen, (Lines{"a", "b"}));
}

TEST(ForEachTextLine, ReadsNoMoreThanTheFileCap) {
    const struct {
        const char* legend;
        std::string bytes;
        std::size_t cap;
        TextRead read;
        Lines expected;
    } cases[] = {
        {"shorter than the cap", "ab\ncd\n", 10, TextRead::whole, {"ab", "cd"}},
        {"exactly the cap", "ab\ncd\n", 6, TextRead::whole, {"ab", "cd"}},
        {"one byte over, a line end", "ab\ncd\n\n", 6, TextRead::part, {"ab", "cd"}},
        {"cut inside a line, left out", "ab\ncdef\ngh\n", 5, TextRead::part, {"ab"}},
        {"cut inside the first line", "abcdef\n", 5, TextRead::part, {}},
        {"the last line, no line end, exactly the cap", "ab\ncd", 5, TextRead::whole, {"ab", "cd"}},
        {"cut inside CR LF", "ab\r\ncd", 3, TextRead::part, {"ab"}},
        {"more than one buffer", std::string(20000, 'x') + "\nlast\n", 20003, TextRead::part, {std::string(64, 'x')}},
        {"a cap of nothing", "ab\n", 0, TextRead::part, {}},
        {"empty file, cap of nothing", "", 0, TextRead::whole, {}},
    };
    TempFolder folder;
    for (const auto& c : cases) {
        folder.write("f.txt", c.bytes);
        Lines lines;
        EXPECT_EQ(forEachTextLine((folder.path() / "f.txt").string(), 64, c.cap, [&](std::string_view line) {
            lines.emplace_back(line);
            return LineVisit::more;
        }), c.read) << c.legend;
        EXPECT_EQ(lines, c.expected) << c.legend;
    }
}

TEST(ForEachTextLine, AHugeSparseFileIsReadOnlyToTheCap) {
    constexpr std::size_t kCap = 32 * 1024 * 1024;
    TempFolder folder;
    const auto path = folder.path() / "huge.txt";
    // Lines just before and just after the cap, then a hole to 20 GB.
    std::string bytes(kCap - 5, '\0');
    bytes += "\nin\nout\n";
    folder.write("huge.txt", bytes);
    std::filesystem::resize_file(path, std::uintmax_t(20) << 30);
    Lines lines;
    EXPECT_EQ(forEachTextLine(path.string(), 4, kCap, [&](std::string_view line) {
        lines.emplace_back(line);
        return LineVisit::more;
    }), TextRead::part);
    EXPECT_EQ(lines, (Lines{std::string(4, '\0'), "in"})) << "the line the cap cuts is left out";
    std::filesystem::remove(path);
}

}  // namespace
