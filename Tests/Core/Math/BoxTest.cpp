/*
 * Tests an oriented box made of a centre, a rotation and half extents: ray entry and exit, signed
 * distances, separation from another box, transforms and checksums. Two helpers build the
 * axis-aligned and turned boxes that the cases start from. Distances are negative inside or when
 * overlapping, and the queries that also report a direction hand it back through an output vector.
 * Expected values are simple enough to work out by hand, with a small tolerance where rotations
 * bring in rounding.
 */
#include "Core/Math/Box.h"

#include "Core/Math/Circle.h"
#include "Core/Math/LineSegment3.h"
#include "Core/Math/Matrix44.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
constexpr float kBoxTolerance = 1e-5f;

::testing::AssertionResult BoxIsNear(const Vector3& expected, const Vector3& actual, float tolerance = kBoxTolerance)
{
    // The comparisons are written as "within tolerance" so that a NaN component makes them false
    // and the check fails rather than passes.
    if (std::fabs(expected.x - actual.x) <= tolerance && std::fabs(expected.y - actual.y) <= tolerance &&
        std::fabs(expected.z - actual.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected (" << expected.x << ", " << expected.y << ", " << expected.z
                                         << ") got (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

// The rotation keeps its default, which leaves the box axes along the world axes. Extents are
// measured from the centre, so (1, 2, 3) makes a box 2 by 4 by 6.
Box MakeBox(const Vector3& centre, const Vector3& halfExtents)
{
    Box box;
    box.basis.position = centre;
    box.halfExtents = halfExtents;
    return box;
}

// A box at centre turned by angle about the up axis.
Box MakeTurnedBox(const Vector3& centre, const Vector3& halfExtents, float angle)
{
    Box box = MakeBox(centre, halfExtents);
    box.basis.rotation.SetRotationY(angle);
    return box;
}

TEST(BoxTest, NewBoxIsEmptyAtTheOrigin)
{
    const Box box;
    EXPECT_TRUE(box.basis.position.IsEqual(Vector3()));
    EXPECT_TRUE(box.basis.rotation.IsEqual(Matrix33()));
    EXPECT_TRUE(box.halfExtents.IsEqual(Vector3()));
}

TEST(BoxTest, FromMinMaxKeepsTheRotation)
{
    Box box;
    box.basis.rotation.SetRotationY(0.5f);
    const Matrix33 rotation = box.basis.rotation;
    // The first corner is the larger on every axis here. The centre is the mean of the corners, as
    // in (4 + 0) / 2 = 2, and the half extents are positive half differences, as in (0 - -2) / 2 =
    // 1 on Z.
    box.FromMinMax(Vector3(4, 2, 0), Vector3(0, 0, -2));
    EXPECT_TRUE(box.basis.position.IsEqual(Vector3(2, 1, -1)));
    EXPECT_TRUE(box.halfExtents.IsEqual(Vector3(2, 1, 1)));
    EXPECT_TRUE(box.basis.rotation.IsEqual(rotation));
}

TEST(BoxTest, IntersectRay)
{
    const Box box = MakeBox(Vector3(0, 0, 0), Vector3(1, 2, 3));
    const struct
    {
        // The second vector is both direction and unit of measure: results are multiples of it and
        // may exceed 1. From y = -10 with a step of 4, the faces at -2 and 2 are met at 8 / 4 = 2
        // and 12 / 4 = 3.
        LineSegment3 ray;
        std::vector<float> expected;
    } cases[] = {
        {LineSegment3(Vector3(-5, 0, 0), Vector3(1, 0, 0)), {4.0f, 6.0f}}, // from outside: entry, exit
        {LineSegment3(Vector3(0, 0, 0), Vector3(1, 0, 0)), {1.0f}},        // from inside: the exit
        {LineSegment3(Vector3(0, 0, 1), Vector3(0, 0, 4)), {0.5f}},
        {LineSegment3(Vector3(0, -10, 0), Vector3(0, 4, 0)), {2.0f, 3.0f}},
        {LineSegment3(Vector3(-5, 0, 0), Vector3(-1, 0, 0)), {}}, // pointing away
        {LineSegment3(Vector3(-5, 3, 0), Vector3(1, 0, 0)), {}},  // passing beside
        {LineSegment3(Vector3(0, 0, 0), Vector3(0, 0, 0)), {}},   // no direction
    };
    for (const auto& c : cases)
    {
        const FixedVector<float, 2> tValues = box.IntersectRay(c.ray);
        // An assert rather than an expect, because the loop below indexes the expected values by
        // the actual count and would run past their end if there were more results.
        ASSERT_EQ(static_cast<int32_t>(c.expected.size()), tValues.Count()) << c.ray.origin.x << "," << c.ray.origin.y;
        for (int32_t i = 0; i < tValues.Count(); ++i)
            EXPECT_FLOAT_EQ(c.expected[i], tValues[i]);
    }
}

TEST(BoxTest, IntersectRayOfATurnedBox)
{
    // Turned a quarter about Y, the box's local Z (half extent 3) lies along world X.
    const Box box = MakeTurnedBox(Vector3(0, 0, 0), Vector3(1, 2, 3), 1.5707964f);
    const FixedVector<float, 2> tValues = box.IntersectRay(LineSegment3(Vector3(-10, 0, 0), Vector3(1, 0, 0)));
    // The box now spans -3 to 3 on world X, so a ray from -10 with a unit step enters at 7 and
    // leaves at 13.
    ASSERT_EQ(2, tValues.Count());
    EXPECT_NEAR(7.0f, tValues[0], kBoxTolerance);
    EXPECT_NEAR(13.0f, tValues[1], kBoxTolerance);
}

TEST(BoxTest, DistanceToPointInside)
{
    const Box box = MakeBox(Vector3(0, 0, 0), Vector3(1, 2, 3));
    const struct
    {
        // Inside, the result is minus the distance to the nearest face. For x = 0.5 the axes give
        // 0.5 - 1 = -0.5, -2 and -3, and the value closest to zero decides both distance and
        // normal.
        Vector3 p;
        float distance;
        Vector3 normal;
    } cases[] = {
        {Vector3(0.5f, 0, 0), -0.5f, Vector3(1, 0, 0)}, {Vector3(-0.8f, 0, 0), -0.2f, Vector3(-1, 0, 0)},
        {Vector3(0, 1.5f, 0), -0.5f, Vector3(0, 1, 0)}, {Vector3(0, 0, -2.9f), -0.1f, Vector3(0, 0, -1)},
        {Vector3(0, 0, 0), -1.0f, Vector3(1, 0, 0)}, // the first axis, its positive face on a tie
        {Vector3(1, 0, 0), 0.0f, Vector3(1, 0, 0)},  // on the face
    };
    for (const auto& c : cases)
    {
        Vector3 normal;
        EXPECT_NEAR(c.distance, box.DistanceToPoint(c.p, normal), kBoxTolerance);
        EXPECT_TRUE(BoxIsNear(c.normal, normal));
    }

    // Equal distances on two axes: the first axis wins.
    const Box cube = MakeBox(Vector3(0, 0, 0), Vector3(1, 1, 1));
    Vector3 normal;
    // Y and Z both give 0.5 - 1 = -0.5 and X gives -1, so the tie is between Y and Z and the
    // normal must be along Y, on the side where the point lies.
    EXPECT_FLOAT_EQ(-0.5f, cube.DistanceToPoint(Vector3(0, -0.5f, 0.5f), normal));
    EXPECT_TRUE(BoxIsNear(Vector3(0, -1, 0), normal));
}

TEST(BoxTest, DistanceToPointOutside)
{
    const Box box = MakeBox(Vector3(10, 0, 0), Vector3(1, 2, 3));
    Vector3 normal;
    // The near face is at 10 + 1 = 11, which leaves 13 - 11 = 2.
    EXPECT_FLOAT_EQ(2.0f, box.DistanceToPoint(Vector3(13, 0, 0), normal));
    EXPECT_TRUE(BoxIsNear(Vector3(1, 0, 0), normal));
    EXPECT_FLOAT_EQ(2.0f, box.DistanceToPoint(Vector3(10, 0, -5), normal));
    EXPECT_TRUE(BoxIsNear(Vector3(0, 0, -1), normal));

    // Outside along two axes: the distance to the edge; the normal is the axis farthest out.
    EXPECT_FLOAT_EQ(5.0f, box.DistanceToPoint(Vector3(14, -6, 0), normal));
    // The point is past the faces by 14 - 11 = 3 on X and 6 - 2 = 4 on Y, which gives a distance
    // of 5. Y has the larger excess, so it supplies the normal.
    EXPECT_TRUE(BoxIsNear(Vector3(0, -1, 0), normal));
    EXPECT_FLOAT_EQ(5.0f, box.DistanceToPoint(Vector3(15, 5, 0), normal));
    EXPECT_TRUE(BoxIsNear(Vector3(1, 0, 0), normal));

    // The circle's radius is taken off the distance of its centre: 2 - 0.5 outside, and -1 - 0.5
    // at the middle of the box.
    EXPECT_FLOAT_EQ(1.5f, box.DistanceToCircle(Circle(Vector3(13, 0, 0), 0.5f)));
    EXPECT_FLOAT_EQ(-1.5f, box.DistanceToCircle(Circle(Vector3(10, 0, 0), 0.5f)));
}

TEST(BoxTest, DistanceToPointOfATurnedBox)
{
    const Box box = MakeTurnedBox(Vector3(0, 0, 0), Vector3(1, 2, 3), 1.5707964f);
    Vector3 normal;
    // World X is the box's local Z.
    EXPECT_NEAR(1.0f, box.DistanceToPoint(Vector3(4, 0, 0), normal), kBoxTolerance);
    // The normal comes back in world space, not in the box's own frame: row 2 of the rotation is
    // the local Z axis as seen in the world.
    EXPECT_TRUE(BoxIsNear(box.basis.rotation.GetRow(2), normal));
}

TEST(BoxTest, SeparationOfIdenticalBoxesIsTwiceTheSmallestExtent)
{
    const Box box = MakeBox(Vector3(3, 4, 5), Vector3(2, 1, 3));
    Vector3 axis;
    // With the centres together, each face axis gives minus the sum of both half extents: -4, -2
    // and -6. The greatest of these is the separation, so Y is the axis.
    EXPECT_FLOAT_EQ(-2.0f, box.Separation(box, axis));
    EXPECT_TRUE(BoxIsNear(Vector3(0, 1, 0), axis));
}

TEST(BoxTest, SeparationOfBoxesApart)
{
    const Box box = MakeBox(Vector3(0, 0, 0), Vector3(1, 2, 3));
    Vector3 axis;
    EXPECT_FLOAT_EQ(3.0f, box.Separation(MakeBox(Vector3(5, 0, 0), Vector3(1, 2, 3)), axis));
    EXPECT_TRUE(BoxIsNear(Vector3(1, 0, 0), axis));
    // The gap is 7 - (3 + 3) = 1. The axis is +Z although the other box lies towards -Z, so a
    // caller can't take its sign as pointing to the other box.
    EXPECT_FLOAT_EQ(1.0f, box.Separation(MakeBox(Vector3(0, 0, -7), Vector3(1, 2, 3)), axis));
    EXPECT_TRUE(BoxIsNear(Vector3(0, 0, 1), axis));

    // A turned box: the first axis that separates them is this box's X.
    const Box cube = MakeBox(Vector3(0, 0, 0), Vector3(1, 1, 1));
    const Box turned = MakeTurnedBox(Vector3(2.5f, 0, 2.5f), Vector3(1, 1, 1), 0.78539819f);
    // Turned by an eighth of a circle, the cube reaches the square root of 2 along X, leaving
    // about 0.086. Its own diagonal axis would show a wider gap of about 1.12, so for boxes apart
    // the result is the gap on the first separating axis, not the largest gap.
    EXPECT_NEAR(2.5f - 1.0f - 1.41421356f, cube.Separation(turned, axis), kBoxTolerance);
    EXPECT_TRUE(BoxIsNear(Vector3(1, 0, 0), axis));
}

TEST(BoxTest, SeparationOfOverlappingBoxesIsTheLeastOverlap)
{
    const Box box = MakeBox(Vector3(0, 0, 0), Vector3(1, 2, 3));
    Vector3 axis;
    // X gives 1.5 - 2 = -0.5 while Y and Z give -4 and -6. The value closest to zero wins, which
    // is the shortest push that parts the boxes.
    EXPECT_FLOAT_EQ(-0.5f, box.Separation(MakeBox(Vector3(1.5f, 0, 0), Vector3(1, 2, 3)), axis));
    EXPECT_TRUE(BoxIsNear(Vector3(1, 0, 0), axis));
    EXPECT_FLOAT_EQ(-1.0f, box.Separation(MakeBox(Vector3(0, 0, 5), Vector3(1, 2, 3)), axis));
    EXPECT_TRUE(BoxIsNear(Vector3(0, 0, 1), axis));
}

TEST(BoxTest, SeparationUsesCrossProductAxes)
{
    // Two long bars crossed at right angles, one above the other, tilted so that
    // no face axis separates them but the cross product of their long axes does.
    Box a = MakeBox(Vector3(0, 0, 0), Vector3(5, 0.2f, 0.2f));
    a.basis.rotation.SetRotationZ(0.3f);
    Box b = MakeBox(Vector3(0, 1.0f, 0), Vector3(0.2f, 0.2f, 5));
    b.basis.rotation.SetRotationX(0.3f);
    Vector3 axis;
    const float s = a.Separation(b, axis);
    EXPECT_GE(s, 0.0f);
    // The rows are the boxes' long axes, X of the first and Z of the second. The tilts leave them
    // not quite perpendicular, so the expected axis is about 0.996 long: it is the raw cross
    // product and has not been normalised.
    const Vector3 cross = Vector3::Cross(a.basis.rotation.GetRow(0), b.basis.rotation.GetRow(2));
    EXPECT_TRUE(BoxIsNear(cross, axis));
}

TEST(BoxTest, TransformMovesTurnsAndScales)
{
    Box box = MakeBox(Vector3(1, 0, 0), Vector3(1, 2, 3));
    Matrix44 m;
    // Row 3 holds the translation and the other entries keep their defaults. The scale moves the
    // centre from x = 1 to 2 and goes into the half extent, 1 to 2, so that the rotation rows stay
    // at unit length.
    m.m[0][0] = 2.0f; // stretched along X
    m.m[3][2] = 5.0f; // moved along Z
    box.Transform(m);
    EXPECT_TRUE(BoxIsNear(Vector3(2, 0, 5), box.basis.position));
    EXPECT_TRUE(box.basis.rotation.IsFiniteAndNormalized());
    EXPECT_TRUE(BoxIsNear(Vector3(1, 0, 0), box.basis.rotation.GetRow(0)));
    EXPECT_TRUE(BoxIsNear(Vector3(2, 2, 3), box.halfExtents));

    Box turned = MakeBox(Vector3(1, 0, 0), Vector3(1, 2, 3));
    Matrix44 rotation;
    rotation.SetAxisAngle(Vector3(0, 1, 0), 1.5707964f);
    turned.Transform(rotation);
    // The turn is about the world origin, not the box centre, so it swings the position round as
    // well as the axes. The extents must not change.
    EXPECT_TRUE(BoxIsNear(Vector3(0, 0, -1), turned.basis.position));
    EXPECT_TRUE(BoxIsNear(Vector3(0, 0, -1), turned.basis.rotation.GetRow(0)));
    EXPECT_TRUE(BoxIsNear(Vector3(1, 2, 3), turned.halfExtents));
}

TEST(BoxTest, ChecksumAddsTheExtentsToTheBasis)
{
    Box box = MakeTurnedBox(Vector3(1, 2, 3), Vector3(0.5f, 1.5f, 2.5f), 0.25f);
    int32_t basisChecksum = 0;
    box.basis.GetChecksum(basisChecksum);
    const float extents[3] = {0.5f, 1.5f, 2.5f};
    int32_t checksum = 0;
    box.GetChecksum(checksum);
    // The sum is made in unsigned arithmetic, where overflow wraps; signed overflow would be
    // undefined.
    EXPECT_EQ(static_cast<int32_t>(static_cast<uint32_t>(basisChecksum) + ComputeFletcher32(extents, 3)), checksum);

    // One copy differs only in the basis and the other only in the extents, so leaving either part
    // out of the checksum would fail one of them.
    Box moved = box;
    moved.basis.position.y = 2.5f;
    Box grown = box;
    grown.halfExtents.z = 3.0f;
    for (const Box* other : {&moved, &grown})
    {
        int32_t otherChecksum = 0;
        other->GetChecksum(otherChecksum);
        EXPECT_NE(checksum, otherChecksum);
    }
}

TEST(BoxTest, AssigningItselfIsHarmless)
{
    OutputCapture capture;
    Box box = MakeBox(Vector3(1, 2, 3), Vector3(4, 5, 6));
    // The second name for the same box keeps compilers from warning about a plain self-assignment.
    Box& same = box;
    box = same;
    EXPECT_TRUE(box.halfExtents.IsEqual(Vector3(4, 5, 6)));
    EXPECT_TRUE(capture.IsClean());
}
}
