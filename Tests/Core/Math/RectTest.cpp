#include "Core/Math/Rect.h"

#include "Core/Math/Point.h"

#include <gtest/gtest.h>

namespace
{
TEST(RectTest, ContainsExcludesRightAndBottom)
{
    const Rect rect(0, 0, 10, 5);
    EXPECT_TRUE(rect.Contains(Point(0, 0)));
    EXPECT_TRUE(rect.Contains(Point(9, 4)));
    EXPECT_FALSE(rect.Contains(Point(10, 0)));
    EXPECT_FALSE(rect.Contains(Point(0, 5)));
    EXPECT_FALSE(rect.Contains(Point(-1, 0)));
    EXPECT_FALSE(rect.Contains(Point(0, -1)));
}

TEST(RectTest, Intersects)
{
    const Rect rect(0, 0, 10, 5);
    const struct
    {
        Rect other;
        bool expected;
    } cases[] = {
        {Rect(2, 1, 4, 3), true},     // inside
        {Rect(-5, -5, 20, 20), true}, // around
        {Rect(10, 0, 20, 5), true},   // touching the right edge
        {Rect(-5, 0, 0, 5), true},    // touching the left edge
        {Rect(0, 5, 10, 8), true},    // touching the bottom edge
        {Rect(11, 0, 20, 5), false},  // right of it
        {Rect(-5, 0, -1, 5), false},  // left of it
        {Rect(0, -5, 10, -1), false}, // above
        {Rect(0, 6, 10, 9), false},   // below
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.expected, rect.Intersects(c.other)) << c.other.left << "," << c.other.top;
        EXPECT_EQ(c.expected, c.other.Intersects(rect)) << c.other.left << "," << c.other.top;
    }
}

TEST(RectTest, KeepInside)
{
    const Rect bounds(0, 0, 100, 50);
    const struct
    {
        Rect r;
        Rect expected;
    } cases[] = {
        {Rect(10, 10, 20, 20), Rect(10, 10, 20, 20)}, // already inside
        {Rect(-10, 5, 20, 15), Rect(0, 5, 30, 15)},   // shifted right
        {Rect(90, 5, 110, 15), Rect(80, 5, 100, 15)}, // shifted left
        {Rect(10, 40, 20, 60), Rect(10, 30, 20, 50)}, // shifted up
        {Rect(10, -5, 20, 5), Rect(10, 0, 20, 10)},   // shifted down
        {Rect(-10, 0, 120, 10), Rect(0, 0, 100, 10)}, // too wide, starting before: shifted, end cut
        {Rect(20, 0, 130, 10), Rect(0, 0, 100, 10)},  // too wide, ending after: shifted, start cut
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, Rect::KeepInside(bounds, c.r)) << c.r.left << "," << c.r.top;
}
}
