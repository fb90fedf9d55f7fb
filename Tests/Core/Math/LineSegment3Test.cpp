/*
 * Checks the 3D segment, an origin plus a delta, for construction, closest point, distance and
 * transformation by a matrix.
 */
#include "Core/Math/LineSegment3.h"

#include "Core/Math/Matrix44.h"

#include <gtest/gtest.h>

namespace
{
TEST(LineSegment3Test, FromPointsRunsFromStartToEnd)
{
    // The end comes first and the start second, so delta is (4, 2, 0) - (1, 0, 0).
    const LineSegment3 segment = LineSegment3::FromPoints(Vector3(4, 2, 0), Vector3(1, 0, 0));
    EXPECT_TRUE(segment.origin.IsEqual(Vector3(1, 0, 0)));
    EXPECT_TRUE(segment.delta.IsEqual(Vector3(3, 2, 0)));
}

TEST(LineSegment3Test, ClosestT)
{
    const LineSegment3 segment(Vector3(0, 0, 0), Vector3(4, 0, 0));
    EXPECT_FLOAT_EQ(0.25f, segment.ClosestT(Vector3(1, 5, 0), true));
    EXPECT_FLOAT_EQ(2.0f, segment.ClosestT(Vector3(8, 1, 0), false));
    EXPECT_FLOAT_EQ(1.0f, segment.ClosestT(Vector3(8, 1, 0), true));
    EXPECT_FLOAT_EQ(-0.5f, segment.ClosestT(Vector3(-2, 0, 0), false));
    EXPECT_FLOAT_EQ(0.0f, segment.ClosestT(Vector3(-2, 0, 0), true));
    // Without length there is nothing to divide by, and t is 0.
    const LineSegment3 point(Vector3(1, 1, 1), Vector3());
    EXPECT_FLOAT_EQ(0.0f, point.ClosestT(Vector3(5, 5, 5), false));
}

TEST(LineSegment3Test, Distance)
{
    const LineSegment3 segment(Vector3(0, 0, 0), Vector3(4, 0, 0));
    Vector3 dir(9, 9, 9);
    EXPECT_FLOAT_EQ(3.0f, segment.Distance(Vector3(2, 3, 0), dir));
    EXPECT_TRUE(dir.IsEqual(Vector3(0, 1, 0)));
    EXPECT_FLOAT_EQ(5.0f, segment.Distance(Vector3(7, 0, 4), dir));
    EXPECT_FLOAT_EQ(0.6f, dir.x);
    EXPECT_FLOAT_EQ(0.8f, dir.z);
    // A point on the segment has no direction, so dir becomes zero instead of keeping its last
    // value.
    EXPECT_FLOAT_EQ(0.0f, segment.Distance(Vector3(1, 0, 0), dir));
    EXPECT_TRUE(dir.IsEqual(Vector3(0, 0, 0)));
}

TEST(LineSegment3Test, TransformCarriesBothEnds)
{
    LineSegment3 segment(Vector3(1, 0, 0), Vector3(2, 0, 0));
    Matrix44 m;
    m.SetRotationZ(1.5707964f);
    // Row 3 holds the translation. The origin turns to (0, 1, 0) and then moves by 10, whereas
    // delta only turns.
    m.m[3][0] = 10.0f;
    segment.Transform(m);
    EXPECT_NEAR(10.0f, segment.origin.x, 1e-6f);
    EXPECT_NEAR(1.0f, segment.origin.y, 1e-6f);
    EXPECT_NEAR(0.0f, segment.delta.x, 1e-6f);
    EXPECT_NEAR(2.0f, segment.delta.y, 1e-6f);
}
}
