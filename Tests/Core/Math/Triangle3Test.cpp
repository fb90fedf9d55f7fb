/*
 * Checks where a ray meets a 3D triangle and which way the triangle's normal points. Intersections
 * come back as a list of at most one ray parameter, so a miss is an empty list and not a special
 * value. Both tests use triangles in the z = 0 plane, which keeps the expected numbers simple.
 */
#include "Core/Math/Triangle3.h"

#include "Core/Math/LineSegment3.h"

#include <gtest/gtest.h>

namespace
{
TEST(Triangle3Test, IntersectRay)
{
    const Triangle3 triangle(Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0));
    const struct
    {
        LineSegment3 ray;
        int32_t count;
        float t;
    } cases[] = {
        {LineSegment3(Vector3(0.25f, 0.25f, 1), Vector3(0, 0, -1)), 1, 1.0f},
        {LineSegment3(Vector3(0.25f, 0.25f, 2), Vector3(0, 0, -4)), 1, 0.5f},
        {LineSegment3(Vector3(0.5f, 0.5f, 1), Vector3(0, 0, -1)), 1, 1.0f},     // on the edge, u + v = 1
        {LineSegment3(Vector3(0, 0, 1), Vector3(0, 0, -1)), 1, 1.0f},           // through a corner
        {LineSegment3(Vector3(0.25f, 0.25f, -1), Vector3(0, 0, -1)), 1, -1.0f}, // behind the origin
        {LineSegment3(Vector3(0.6f, 0.6f, 1), Vector3(0, 0, -1)), 0, 0.0f},     // past the edge
        {LineSegment3(Vector3(-0.1f, 0.5f, 1), Vector3(0, 0, -1)), 0, 0.0f},    // u < 0
        {LineSegment3(Vector3(0.5f, -0.1f, 1), Vector3(0, 0, -1)), 0, 0.0f},    // v < 0
        {LineSegment3(Vector3(0, 0, 1), Vector3(1, 1, 0)), 0, 0.0f},            // parallel
    };
    // The parameter counts in lengths of the ray's delta: from z = 2 with a delta of -4 the plane
    // is reached at 2 / 4 = 0.5. Hits behind the origin are still returned, with a negative value,
    // so a caller wanting only forward hits must check the sign.
    for (const auto& c : cases)
    {
        const FixedVector<float, 1> tValues = triangle.IntersectRay(c.ray);
        // Must stop the test on a mismatch, because tValues[0] exists only when there is a hit.
        ASSERT_EQ(c.count, tValues.Count()) << c.ray.origin.x << "," << c.ray.origin.y << "," << c.ray.origin.z;
        if (c.count == 1)
        {
            EXPECT_FLOAT_EQ(c.t, tValues[0]);
        }
    }
}

TEST(Triangle3Test, NormalFollowsTheWinding)
{
    const Triangle3 triangle(Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(0, 3, 0));
    // (2, 0, 0) x (0, 3, 0) = (0, 0, 6), which is then scaled to unit length.
    EXPECT_TRUE(triangle.Normal().IsEqual(Vector3(0, 0, 1)));
    const Triangle3 reversed(Vector3(0, 0, 0), Vector3(0, 3, 0), Vector3(2, 0, 0));
    EXPECT_TRUE(reversed.Normal().IsEqual(Vector3(0, 0, -1)));
}
}
