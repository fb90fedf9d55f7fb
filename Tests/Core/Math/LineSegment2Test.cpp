/*
 * Pins down the 2D segment arithmetic with hand-computed values. A segment is an origin plus a
 * delta, so every parameter t counts in lengths of that delta: 0 is the origin and 1 the far end.
 * The tests go from the cross product, through closest point and distance, to crossings with a
 * second segment.
 */
#include "Core/Math/LineSegment2.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
TEST(LineSegment2Test, Cross)
{
    EXPECT_FLOAT_EQ(1.0f, LineSegment2::Cross(Vector2(1, 0), Vector2(0, 1)));
    EXPECT_FLOAT_EQ(-1.0f, LineSegment2::Cross(Vector2(0, 1), Vector2(1, 0)));
    // Parallel vectors cancel out: 2*2 - 4*1 = 0.
    EXPECT_FLOAT_EQ(0.0f, LineSegment2::Cross(Vector2(2, 4), Vector2(1, 2)));
}

TEST(LineSegment2Test, ClosestT)
{
    const LineSegment2 segment(Vector2(1, 1), Vector2(4, 0));
    EXPECT_FLOAT_EQ(0.5f, segment.ClosestT(Vector2(3, 7), true));
    // Unclamped, t may leave the segment: (7 - 1) * 4 / 16 = 1.5.
    EXPECT_FLOAT_EQ(1.5f, segment.ClosestT(Vector2(7, 0), false));
    EXPECT_FLOAT_EQ(1.0f, segment.ClosestT(Vector2(7, 0), true));
    EXPECT_FLOAT_EQ(0.0f, segment.ClosestT(Vector2(-3, 0), true));
    // A zero delta has no direction to project on, so t is 0 even when unclamped.
    EXPECT_FLOAT_EQ(0.0f, LineSegment2(Vector2(1, 1), Vector2()).ClosestT(Vector2(3, 3), false));
}

TEST(LineSegment2Test, Distance)
{
    const LineSegment2 segment(Vector2(0, 0), Vector2(4, 0));
    // The 9s show that a distance of zero still writes dir.
    Vector2 dir(9, 9);
    EXPECT_FLOAT_EQ(0.0f, segment.Distance(Vector2(2, 0), dir));
    EXPECT_EQ(0.0f, dir.x);
    EXPECT_EQ(0.0f, dir.y);
    EXPECT_FLOAT_EQ(3.0f, segment.Distance(Vector2(2, -3), dir));
    EXPECT_FLOAT_EQ(0.0f, dir.x);
    EXPECT_FLOAT_EQ(-1.0f, dir.y);
    // The nearest point is the end (4, 0), so the offset is (3, 4) with length 5, and dir is that
    // offset divided by 5.
    EXPECT_FLOAT_EQ(5.0f, segment.Distance(Vector2(7, 4), dir));
    EXPECT_FLOAT_EQ(0.6f, dir.x);
    EXPECT_FLOAT_EQ(0.8f, dir.y);
}

struct CrossingCase
{
    const char* name;
    LineSegment2 segment;
    LineSegment2 other;
    bool clampBoth;
    int32_t count;
    // Measured along segment, not along other, and compared only when count is 1.
    float t;
    bool isColinear;
};

TEST(LineSegment2Test, CrossingParameters)
{
    const LineSegment2 xAxis(Vector2(0, 0), Vector2(1, 0));
    const CrossingCase cases[] = {
        {"crossing", LineSegment2(Vector2(0.5f, -1), Vector2(0, 2)), xAxis, false, 1, 0.5f, false},
        {"crossing, clamped", LineSegment2(Vector2(0.5f, -1), Vector2(0, 2)), xAxis, true, 1, 0.5f, false},
        {"lines cross beyond this", LineSegment2(Vector2(0.5f, 1), Vector2(0, 2)), xAxis, false, 1, -0.5f, false},
        {"beyond this, clamped", LineSegment2(Vector2(0.5f, 1), Vector2(0, 2)), xAxis, true, 0, 0.0f, false},
        {"beyond the other, clamped", LineSegment2(Vector2(3, -1), Vector2(0, 2)), xAxis, true, 0, 0.0f, false},
        {"beyond the other", LineSegment2(Vector2(3, -1), Vector2(0, 2)), xAxis, false, 1, 0.5f, false},
        {"parallel", LineSegment2(Vector2(0, 1), Vector2(1, 0)), xAxis, false, 0, 0.0f, false},
        {"colinear, overlapping", LineSegment2(Vector2(0, 0), Vector2(4, 0)),
         LineSegment2(Vector2(1, 0), Vector2(1, 0)), false, 1, 0.25f, true},
        {"colinear, other ends near", LineSegment2(Vector2(0, 0), Vector2(2, 0)),
         LineSegment2(Vector2(-5, 0), Vector2(4, 0)), true, 1, 0.5f, true},
        {"colinear, far apart", LineSegment2(Vector2(0, 0), Vector2(2, 0)),
         LineSegment2(Vector2(-10, 0), Vector2(1, 0)), false, 0, 0.0f, false},
        // A segment without length on the other's start: 0, not 0/0.
        {"colinear point", LineSegment2(Vector2(0, 0), Vector2(0, 0)), xAxis, false, 1, 0.0f, true},
    };
    for (const CrossingCase& c : cases)
    {
        const SegmentIntersection intersection = c.segment.CrossingParameters(c.other, c.clampBoth);
        // Must stop the test on a mismatch, because tValues[0] below exists only if the count is
        // right.
        ASSERT_EQ(c.count, intersection.tValues.Count()) << c.name;
        EXPECT_EQ(c.isColinear, intersection.isColinear) << c.name;
        if (c.count == 1)
        {
            EXPECT_FLOAT_EQ(c.t, intersection.tValues[0]) << c.name;
        }
    }
}

TEST(LineSegment2Test, ClosestCrossing)
{
    const LineSegment2 segment(Vector2(0, 0), Vector2(4, 0));
    // The other segment starts at y = 5 and never reaches this one: it counts as an endless line,
    // while the result stays within 0 to 1.
    EXPECT_FLOAT_EQ(0.25f, segment.ClosestCrossing(LineSegment2(Vector2(1, 5), Vector2(0, 1))));
    EXPECT_FLOAT_EQ(1.0f, segment.ClosestCrossing(LineSegment2(Vector2(9, 5), Vector2(0, 1))));
    EXPECT_FLOAT_EQ(0.0f, segment.ClosestCrossing(LineSegment2(Vector2(-9, 5), Vector2(0, 1))));
    // Parallel lines have no crossing and give 0.
    EXPECT_FLOAT_EQ(0.0f, segment.ClosestCrossing(LineSegment2(Vector2(3, 5), Vector2(1, 0))));
}
}
