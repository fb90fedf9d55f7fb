/*
 * Checks a two-dimensional grid of fixed size that is reached by flat index or by coordinate. Both
 * ways must lead to the same cell, and a bad position must be reported without changing a cell.
 */
#include "Core/Type/FixedGrid.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;
using VisionMask = FixedGrid<uint8_t, 32, 32>;
}

TEST(FixedGridTest, IndicesCoverEveryCell)
{
    OutputCapture capture;
    VisionMask mask;
    EXPECT_EQ(1024, VisionMask::ElementCount());
    EXPECT_EQ(0, mask[0]);
    mask[0] = 1;
    mask[1023] = 1;
    EXPECT_TRUE(capture.IsClean());

    mask[1024] = 7;
    mask[-1] = 7;
    // The upper and the lower bound are separate checks, so the captured text tells which one
    // failed.
    EXPECT_EQ((Strings{"index < ElementCount()", "index >= 0"}), capture.Asserts());
    EXPECT_EQ(1, mask[1023]);
    EXPECT_EQ(1, mask[0]);
}

TEST(FixedGridTest, CoordinatesAreRowByRow)
{
    OutputCapture capture;
    FixedGrid<int32_t, 4, 3> grid;
    grid.At(1, 2) = 5;
    grid.At(Point(3, 0)) = 6;
    // A cell's index is x + y * width, so (1, 2) in a grid 4 wide is 1 + 2 * 4 = 9.
    EXPECT_EQ(5, grid[1 + 2 * 4]);
    EXPECT_EQ(6, grid[3]);
    EXPECT_TRUE(capture.IsClean());
}

TEST(FixedGridTest, CoordinatesOutsideTheGridAreReported)
{
    OutputCapture capture;
    FixedGrid<int32_t, 4, 3> grid;
    // (4, 0) would alias (0, 1) if only the index were checked.
    const Point outside[] = {{4, 0}, {-1, 1}, {0, 3}, {0, -1}};
    for (const Point& coord : outside)
        grid.At(coord) = 9;
    EXPECT_EQ(4u, capture.Asserts().size());
    for (const std::string& text : capture.Asserts())
        EXPECT_EQ("IsGridCoordValid(gridSize, coord)", text);
    for (int32_t i = 0; i < 12; ++i)
        EXPECT_EQ(0, grid[i]);
}
