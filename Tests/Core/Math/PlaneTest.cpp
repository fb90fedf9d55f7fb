/*
 * Tests the plane a*x + b*y + c*z + d = 0, where (a, b, c) is the normal. The cases cover building
 * it from points, distances, rays, reflection and transformation, mostly with horizontal planes
 * whose results can be read off the y coordinate.
 */
#include "Core/Math/Plane.h"

#include "Core/Math/LineSegment3.h"
#include "Core/Math/Matrix44.h"
#include "Core/Math/Vector3.h"

#include <gtest/gtest.h>

namespace
{
constexpr float kPlaneTolerance = 1e-6f;

TEST(PlaneTest, FromPointsGivesUnitNormalAndOffset)
{
    // The normal follows (third - first) x (second - first), here Z x X = Y.
    const Plane ground = Plane::FromPoints(Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 0, 1));
    EXPECT_FLOAT_EQ(0.0f, ground.a);
    EXPECT_FLOAT_EQ(1.0f, ground.b);
    EXPECT_FLOAT_EQ(0.0f, ground.c);
    EXPECT_FLOAT_EQ(0.0f, ground.d);

    // The same points raised by 2, and in the other order the normal turns over.
    const Plane raised = Plane::FromPoints(Vector3(0, 2, 0), Vector3(3, 2, 0), Vector3(0, 2, 3));
    EXPECT_FLOAT_EQ(1.0f, raised.b);
    // d is minus the normal times a point on the plane: -(1 * 2).
    EXPECT_FLOAT_EQ(-2.0f, raised.d);
    const Plane flipped = Plane::FromPoints(Vector3(0, 2, 0), Vector3(0, 2, 3), Vector3(3, 2, 0));
    EXPECT_FLOAT_EQ(-1.0f, flipped.b);
    EXPECT_FLOAT_EQ(2.0f, flipped.d);
}

TEST(PlaneTest, SignedDistanceIsInUnitsOfTheNormalLength)
{
    const Plane plane(0.0f, 2.0f, 0.0f, -4.0f); // y = 2
    // Divided by the normal's length: (2 * 5 - 4) / 2 = 3.
    EXPECT_FLOAT_EQ(3.0f, plane.SignedDistance(Vector3(7, 5, -1)));
    EXPECT_FLOAT_EQ(-2.0f, plane.SignedDistance(Vector3(0, 0, 0)));
    EXPECT_FLOAT_EQ(0.0f, plane.SignedDistance(Vector3(1, 2, 3)));
}

TEST(PlaneTest, IntersectRay)
{
    const Plane plane(0.0f, 1.0f, 0.0f, -2.0f); // y = 2
    const struct
    {
        LineSegment3 ray;
        int32_t count;
        // In lengths of the ray's delta, not in world units: from y = 5 down to 2 with a delta of
        // -6 is 0.5. A negative t is kept.
        float t;
    } cases[] = {
        {LineSegment3(Vector3(0, 5, 0), Vector3(0, -1, 0)), 1, 3.0f},
        {LineSegment3(Vector3(0, 5, 0), Vector3(0, -6, 0)), 1, 0.5f},
        {LineSegment3(Vector3(4, 2, 1), Vector3(1, 1, 0)), 1, 0.0f},         // origin on the plane
        {LineSegment3(Vector3(0, 5, 0), Vector3(0, 1, 0)), 1, -3.0f},        // behind the origin
        {LineSegment3(Vector3(0, 5, 0), Vector3(1, 0, 1)), 0, 0.0f},         // parallel
        {LineSegment3(Vector3(0, 5, 0), Vector3(1, 0.000005f, 0)), 0, 0.0f}, // within 0.00001 of parallel
    };
    for (const auto& c : cases)
    {
        const FixedVector<float, 1> tValues = plane.IntersectRay(c.ray);
        // Ends the test on a mismatch, before tValues[0] could be read from an empty vector.
        ASSERT_EQ(c.count, tValues.Count());
        if (c.count == 1)
        {
            EXPECT_FLOAT_EQ(c.t, tValues[0]);
        }
    }
}

TEST(PlaneTest, ReflectPoint)
{
    const Plane plane(0.0f, 1.0f, 0.0f, -2.0f);
    // The point lies 3 above the plane and moves back by twice that: 5 - 6 = -1.
    const Vector3 reflected = plane.ReflectPoint(Vector3(1, 5, 1));
    EXPECT_FLOAT_EQ(1.0f, reflected.x);
    EXPECT_FLOAT_EQ(-1.0f, reflected.y);
    EXPECT_FLOAT_EQ(1.0f, reflected.z);
}

TEST(PlaneTest, TransformMovesAndTurnsThePlane)
{
    Plane plane(0.0f, 1.0f, 0.0f, 0.0f);
    Matrix44 translation;
    // Row 3 holds the translation. Raising y = 0 by 3 gives y = 3, hence d = -3.
    translation.m[3][1] = 3.0f;
    plane.Transform(translation);
    EXPECT_NEAR(0.0f, plane.a, kPlaneTolerance);
    EXPECT_NEAR(1.0f, plane.b, kPlaneTolerance);
    EXPECT_NEAR(-3.0f, plane.d, kPlaneTolerance);

    // Turned a quarter about Z, the up normal points along -X.
    Plane turned(0.0f, 1.0f, 0.0f, -1.0f);
    Matrix44 rotation;
    rotation.SetRotationZ(1.5707964f);
    turned.Transform(rotation);
    EXPECT_NEAR(-1.0f, turned.a, kPlaneTolerance);
    EXPECT_NEAR(0.0f, turned.b, kPlaneTolerance);
    EXPECT_NEAR(-1.0f, turned.d, kPlaneTolerance);
    // The plane y = 1 has become x = -1, so a point there has distance 0 whatever its y.
    EXPECT_NEAR(0.0f, turned.SignedDistance(Vector3(-1, 7, 0)), kPlaneTolerance);
}
}
