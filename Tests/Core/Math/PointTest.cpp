/*
 * Table-driven tests for turning a linear index into a grid coordinate, parsing a point from text
 * and checking a coordinate against a grid.
 */
#include "Core/Math/Point.h"

#include "Core/Math/Size.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The asserts field lists the conditions that must be reported, in order; an empty list demands
// silence.
struct GridIndexCase
{
    Size gridSize;
    int32_t index;
    Point expected;
    std::vector<std::string> asserts;
};

TEST(PointTest, FromGridIndex)
{
    // Cells are numbered row by row: index 7 in a grid 4 wide is column 7 % 4 = 3, row 7 / 4 = 1.
    // A zero width cannot be divided by, so it is reported and yields (0, 0).
    const GridIndexCase cases[] = {
        {Size(4, 3), 7, Point(3, 1), {}},
        {Size(4, 3), 0, Point(0, 0), {}},
        {Size(4, 3), 11, Point(3, 2), {}},
        // One row past the grid: the cell is still computed, but reported.
        {Size(4, 3), 12, Point(0, 3), {"coord.y < gridSize.height"}},
        {Size(0, 3), 7, Point(0, 0), {"gridSize.width > 0"}},
    };
    for (const GridIndexCase& c : cases)
    {
        OutputCapture capture;
        EXPECT_EQ(c.expected, Point::FromGridIndex(c.gridSize, c.index)) << c.index;
        EXPECT_EQ(c.asserts, capture.Asserts()) << c.index;
    }
}

TEST(PointTest, FromString)
{
    // A missing number becomes 0, a space after the comma is accepted and numbers beyond the
    // second are dropped.
    const struct
    {
        const char* text;
        Point expected;
    } cases[] = {
        {"3,4", Point(3, 4)}, {"-2, 7", Point(-2, 7)}, {"5", Point(5, 0)}, {"", Point(0, 0)}, {"1,2,3", Point(1, 2)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, Point::FromString(c.text)) << c.text;
}

TEST(PointTest, IsGridCoordValid)
{
    const Size grid(4, 3);
    EXPECT_TRUE(IsGridCoordValid(grid, Point(0, 0)));
    // The last valid cell is one less than the size on each axis.
    EXPECT_TRUE(IsGridCoordValid(grid, Point(3, 2)));
    EXPECT_FALSE(IsGridCoordValid(grid, Point(4, 0)));
    EXPECT_FALSE(IsGridCoordValid(grid, Point(0, 3)));
    EXPECT_FALSE(IsGridCoordValid(grid, Point(-1, 0)));
    EXPECT_FALSE(IsGridCoordValid(grid, Point(0, -1)));
}
}
