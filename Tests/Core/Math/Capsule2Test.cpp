#include "Core/Math/Capsule2.h"

#include <gtest/gtest.h>

namespace
{
TEST(Capsule2Test, IntersectsSegment)
{
    // From (0, 0) to (10, 0), radius 1.
    const Capsule2 capsule(LineSegment2(Vector2(0, 0), Vector2(10, 0)), 1.0f);
    const struct
    {
        const char* name;
        LineSegment2 segment;
        bool expected;
    } cases[] = {
        {"crossing the middle", LineSegment2(Vector2(5, -5), Vector2(0, 10)), true},
        {"ending inside", LineSegment2(Vector2(5, 0.5f), Vector2(0, 5)), true},
        {"ending just outside", LineSegment2(Vector2(5, 1.1f), Vector2(0, 5)), false},
        {"parallel within the radius", LineSegment2(Vector2(2, 0.5f), Vector2(5, 0)), true},
        {"parallel beyond the radius", LineSegment2(Vector2(2, 2), Vector2(5, 0)), false},
        {"through the front cap", LineSegment2(Vector2(10.5f, -5), Vector2(0, 10)), true},
        {"past the front cap", LineSegment2(Vector2(11.5f, -5), Vector2(0, 10)), false},
        {"far away", LineSegment2(Vector2(40, 40), Vector2(1, 1)), false},
        // The end cap behind the capsule's origin counts as much as the front one.
        {"through the back cap", LineSegment2(Vector2(-0.5f, -5), Vector2(0, 10)), true},
        {"past the back cap", LineSegment2(Vector2(-1.5f, -5), Vector2(0, 10)), false},
        // Lines crossing far beyond the capsule while the segment's end lies within the radius.
        {"end near the middle, lines crossing far off", LineSegment2(Vector2(5, 0.5f), Vector2(-105, 0.5f)), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, capsule.IntersectsSegment(c.segment)) << c.name;
}
}
