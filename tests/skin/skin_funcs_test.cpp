#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skin/skin_funcs.h"
#include "support/grid_pixel_reader.h"

namespace {

std::string describe(const std::vector<Point>& pts) {
    std::string text;
    for (const Point& p : pts) {
        text += '(';
        text += std::to_string(p.x);
        text += ',';
        text += std::to_string(p.y);
        text += ')';
    }
    return text;
}

struct TraceCase {
    const char* legend;
    std::vector<std::string> rows;
    int32_t yOff;
    int32_t xOff;
    std::vector<Point> before;
    std::vector<Point> expected;
};

TEST(TraceSkinOutline, WalksTheOuterBoundaryClockwise) {
    const TraceCase cases[] = {
        {"single pixel",
         {".....", ".....", "..#..", ".....", "....."},
         0, 0, {},
         {{2, 2}, {3, 2}, {3, 3}, {2, 3}, {2, 2}}},
        {"two pixels side by side",
         {"......", "......", "..##..", "......", "......"},
         0, 0, {},
         {{2, 2}, {3, 2}, {4, 2}, {4, 3}, {3, 3}, {2, 3}, {2, 2}}},
        {"two pixels touching at a corner pass that corner twice",
         {"......", "..#...", "...#..", "......", "......"},
         0, 0, {},
         {{2, 1}, {3, 1}, {3, 2}, {4, 2}, {4, 3}, {3, 3}, {3, 2}, {2, 2}, {2, 1}}},
        {"a hole inside leaves the outline as without it",
         {".....", ".###.", ".#.#.", ".###.", "....."},
         0, 0, {},
         {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {4, 3}, {4, 4}, {3, 4}, {2, 4}, {1, 4},
          {1, 3}, {1, 2}, {1, 1}}},
        {"solid pixels of different colours are one area; a separate island is not traced",
         {"........", ".ab.....", ".cd...#.", "........"},
         0, 0, {},
         {{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {2, 3}, {1, 3}, {1, 2}, {1, 1}}},
        {"first pixel found is the top row's leftmost, not the area's leftmost",
         {"......", "...#..", "..##..", "......"},
         0, 0, {},
         {{3, 1}, {4, 1}, {4, 2}, {4, 3}, {3, 3}, {2, 3}, {2, 2}, {3, 2}, {3, 1}}},
        {"key colour only leaves the list as it came",
         {"....", "....", "...."},
         0, 0, {{7, 7}, {8, 8}},
         {{7, 7}, {8, 8}}},
        {"offsets move every point, y offset before x offset",
         {".....", ".....", "..#..", ".....", "....."},
         -2, 5, {{1, 1}},
         {{7, 0}, {8, 0}, {8, 1}, {7, 1}, {7, 0}}},
    };
    for (const TraceCase& c : cases) {
        const GridPixelReader picture(c.rows);
        std::vector<Point> pts = c.before;
        SkinFuncs::traceSkinOutline(picture, picture.height(), picture.width(), c.yOff, c.xOff, pts);
        EXPECT_EQ(describe(pts), describe(c.expected)) << c.legend;
    }
}

TEST(TraceSkinOutline, SearchesOnlyTheGivenRowsAndColumns) {
    const GridPixelReader picture({"......", "......", "....#.", "......"});
    const struct {
        const char* legend;
        int32_t pixH;
        int32_t pixW;
        std::size_t expectedCount;
    } cases[] = {
        {"whole picture", 4, 6, 5},
        {"up to the solid pixel's row and column", 3, 5, 5},
        {"its row left out", 2, 6, 0},
        {"its column left out", 4, 4, 0},
    };
    for (const auto& c : cases) {
        std::vector<Point> pts;
        SkinFuncs::traceSkinOutline(picture, c.pixH, c.pixW, 0, 0, pts);
        EXPECT_EQ(pts.size(), c.expectedCount) << c.legend;
    }
}

}  // namespace
