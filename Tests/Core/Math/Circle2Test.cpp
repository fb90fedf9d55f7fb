/*
 * Tests a circle in the plane: building one through three points, the gap to another circle,
 * crossings with lines, segments and cones, and tangent points from an outside point. Line results
 * are fractions along the segment's own vector, so 0 is its start and 1 its end. Degenerate input
 * is covered too, such as points on one line, a line that only touches, and a tangent taken from
 * on or inside the circle.
 */
#include "Core/Math/Circle2.h"

#include "Core/Math/LineSegment2.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr float kCircle2Tolerance = 1e-5f;

TEST(Circle2Test, FromThreePoints)
{
    OutputCapture capture;
    const Circle2 unit = Circle2::FromThreePoints(Vector2(1, 0), Vector2(0, 1), Vector2(-1, 0));
    EXPECT_NEAR(0.0f, unit.centre.x, kCircle2Tolerance);
    EXPECT_NEAR(0.0f, unit.centre.y, kCircle2Tolerance);
    EXPECT_NEAR(1.0f, unit.radius, kCircle2Tolerance);

    // All three points are 2 away from (5, 2), so a centre off the origin is found as well.
    const Circle2 moved = Circle2::FromThreePoints(Vector2(3, 2), Vector2(5, 4), Vector2(7, 2));
    EXPECT_NEAR(5.0f, moved.centre.x, kCircle2Tolerance);
    EXPECT_NEAR(2.0f, moved.centre.y, kCircle2Tolerance);
    EXPECT_NEAR(2.0f, moved.radius, kCircle2Tolerance);
    EXPECT_TRUE(capture.IsClean());
}

TEST(Circle2Test, FromThreeColinearPointsAssertsAndIsZero)
{
    OutputCapture capture;
    const Circle2 circle = Circle2::FromThreePoints(Vector2(0, 0), Vector2(1, 0), Vector2(2, 0));
    // The capture holds the text of the failed condition, so rewording that assert in the circle
    // code means changing this string. The bisectors of these points, x = 0.5 and x = 1.5, are
    // parallel and never meet, which is why there is no centre.
    EXPECT_EQ(std::vector<std::string>{"intersection.tValues.Count() > 0"}, capture.Asserts());
    EXPECT_EQ(0.0f, circle.centre.x);
    EXPECT_EQ(0.0f, circle.centre.y);
    EXPECT_EQ(0.0f, circle.radius);
}

TEST(Circle2Test, Gap)
{
    const Circle2 circle(Vector2(0, 0), 1.0f);
    // Centre distance minus both radii: 5 - 1 - 2 = 2, and 3 - 1 - 3 = -1 for circles that
    // overlap.
    EXPECT_FLOAT_EQ(2.0f, circle.Gap(Circle2(Vector2(5, 0), 2.0f)));
    EXPECT_FLOAT_EQ(-1.0f, circle.Gap(Circle2(Vector2(0, 3), 3.0f)));
}

TEST(Circle2Test, IntersectLine)
{
    const Circle2 circle(Vector2(0, 0), 1.0f);
    const struct
    {
        LineSegment2 segment;
        // With clamping, crossings outside 0 to 1 are dropped. From x = -2 with a step of 1.5, the
        // circle is met at 1 / 1.5 and 3 / 1.5, and the second is past the end. A single touching
        // point is kept even at 2, so a caller who needs it on the segment has to check.
        bool clamp;
        std::vector<float> expected;
    } cases[] = {
        {LineSegment2(Vector2(-2, 0), Vector2(4, 0)), false, {0.25f, 0.75f}},
        {LineSegment2(Vector2(-2, 0), Vector2(4, 0)), true, {0.25f, 0.75f}},
        {LineSegment2(Vector2(-2, 0), Vector2(1.5f, 0)), false, {2.0f / 3.0f, 2.0f}},
        {LineSegment2(Vector2(-2, 0), Vector2(1.5f, 0)), true, {2.0f / 3.0f}},
        {LineSegment2(Vector2(0, 0), Vector2(2, 0)), true, {0.5f}},
        {LineSegment2(Vector2(-2, 1), Vector2(4, 0)), false, {0.5f}}, // touching
        {LineSegment2(Vector2(-2, 1), Vector2(1, 0)), true, {2.0f}},  // touching beyond: kept
        {LineSegment2(Vector2(-2, 2), Vector2(4, 0)), false, {}},
    };
    for (const auto& c : cases)
    {
        const FixedVector<float, 2> tValues = circle.IntersectLine(c.segment, c.clamp);
        ASSERT_EQ(static_cast<int32_t>(c.expected.size()), tValues.Count());
        for (int32_t i = 0; i < tValues.Count(); ++i)
            EXPECT_FLOAT_EQ(c.expected[i], tValues[i]);
    }
}

TEST(Circle2Test, IntersectsSegment)
{
    const Circle2 circle(Vector2(0, 0), 1.0f);
    EXPECT_TRUE(circle.IntersectsSegment(LineSegment2(Vector2(-2, 0), Vector2(4, 0))));
    EXPECT_TRUE(circle.IntersectsSegment(LineSegment2(Vector2(-2, 0), Vector2(1.5f, 0))));
    // Neither crossing lies on this segment: the line meets the circle at -0.5 and 1.5. Being
    // wholly inside still counts as intersecting.
    EXPECT_TRUE(circle.IntersectsSegment(LineSegment2(Vector2(-0.5f, 0), Vector2(1, 0))));  // inside
    EXPECT_FALSE(circle.IntersectsSegment(LineSegment2(Vector2(2, 0), Vector2(1, 0))));     // on the line, beyond
    EXPECT_FALSE(circle.IntersectsSegment(LineSegment2(Vector2(-2, 0), Vector2(0.5f, 0)))); // on the line, before
    EXPECT_FALSE(circle.IntersectsSegment(LineSegment2(Vector2(-2, 2), Vector2(4, 0))));
}

TEST(Circle2Test, IntersectsCone)
{
    const Vector2 apex(0, 0);
    const Vector2 direction(1, 0);
    // In radians, about 28.6 degrees to each side of the direction.
    const float halfAngle = 0.5f;
    const float range = 10.0f;
    const struct
    {
        const char* name;
        // The circle's size counts as well as its centre. At 10.5 with radius 1 it reaches back to
        // 9.5, inside the range. The two edge cases lie 5 from the apex at 0.6 radians, 0.1 beyond
        // the half angle, so they are about 5 * sin(0.1) = 0.5 from the boundary ray, less than
        // their radius.
        Circle2 circle;
        bool expected;
    } cases[] = {
        {"on the axis", Circle2(Vector2(5, 0), 1.0f), true},
        {"inside the angle", Circle2(Vector2(5, 2), 0.1f), true},
        {"beside the cone", Circle2(Vector2(0, 5), 1.0f), false},
        {"behind the apex", Circle2(Vector2(-5, 0), 1.0f), false},
        {"out of range", Circle2(Vector2(20, 0), 1.0f), false},
        {"reaching into range", Circle2(Vector2(10.5f, 0), 1.0f), true},
        // Centred just outside the angle, its edge reaching over a boundary ray.
        {"over the upper edge", Circle2(Vector2(4.1267682f, 2.8232124f), 1.0f), true},
        {"over the lower edge", Circle2(Vector2(4.1267682f, -2.8232124f), 1.0f), true},
        {"around the apex", Circle2(Vector2(0.5f, 0.5f), 1.0f), true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, c.circle.IntersectsCone(apex, direction, halfAngle, range)) << c.name;
}

TEST(Circle2Test, TangentPoints)
{
    const Circle2 circle(Vector2(0, 0), 1.0f);
    const FixedVector<Vector2, 2> points = circle.TangentPoints(Vector2(2, 0));
    ASSERT_EQ(2, points.Count());
    // The touching points lie at the angle whose cosine is radius / distance = 1 / 2, so 60
    // degrees to either side of the line to the point. The order of the two is fixed by these
    // checks.
    EXPECT_NEAR(0.5f, points[0].x, kCircle2Tolerance);
    EXPECT_NEAR(-0.8660254f, points[0].y, kCircle2Tolerance);
    EXPECT_NEAR(0.5f, points[1].x, kCircle2Tolerance);
    EXPECT_NEAR(0.8660254f, points[1].y, kCircle2Tolerance);

    // No tangent passes through a point inside the circle, so the result is empty.
    EXPECT_EQ(0, circle.TangentPoints(Vector2(0.5f, 0.2f)).Count());

    // A point on the circle is its own touching point and is returned once, not twice. The
    // comparison is exact.
    const FixedVector<Vector2, 2> onEdge = circle.TangentPoints(Vector2(0, 1));
    ASSERT_EQ(1, onEdge.Count());
    EXPECT_EQ(0.0f, onEdge[0].x);
    EXPECT_EQ(1.0f, onEdge[0].y);
}

TEST(Circle2Test, TangentPointsAreTangent)
{
    const Circle2 circle(Vector2(3, -2), 2.5f);
    const Vector2 p(-4, 5);
    const FixedVector<Vector2, 2> points = circle.TangentPoints(p);
    ASSERT_EQ(2, points.Count());
    for (const Vector2& touch : points)
    {
        // On the circle, and the radius meets the line from p at a right angle.
        EXPECT_NEAR(circle.radius, (touch - circle.centre).Length(), 1e-4f);
        // The two vectors are 2.5 and about 9.6 long, so rounding in their product is larger than
        // in the unit circle cases and the tolerance is wider.
        EXPECT_NEAR(0.0f, Vector2::Dot(touch - circle.centre, touch - p), 1e-3f);
    }
}
}
