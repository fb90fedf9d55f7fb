/*
 * Tests a Circle that is in fact a sphere, with a position in three dimensions and a radius. Its
 * distances, overlaps, line crossings, transforms, checksums and archiving are compared with
 * values worked out by hand. Touching counts as intersecting, and negative distances mean inside
 * or overlapping.
 */
#include "Core/Math/Circle.h"

#include "Core/Math/LineSegment3.h"
#include "Core/Math/Matrix44.h"
#include "Support/VectorRecordingArchive.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
TEST(CircleTest, DistanceToEdge)
{
    const Circle sphere(Vector3(1, 2, 3), 2.0f);
    EXPECT_FLOAT_EQ(1.0f, sphere.DistanceToEdge(Vector3(1, 2, 6)));
    EXPECT_FLOAT_EQ(0.0f, sphere.DistanceToEdge(Vector3(3, 2, 3)));
    EXPECT_FLOAT_EQ(-2.0f, sphere.DistanceToEdge(Vector3(1, 2, 3)));
}

TEST(CircleTest, IntersectsCountsTouching)
{
    const Circle sphere(Vector3(0, 0, 0), 1.0f);
    EXPECT_TRUE(sphere.Intersects(Circle(Vector3(2, 0, 0), 1.0f)));
    // The centres are about 1.414 apart and the radii add up to 1.5, so the spheres overlap
    // although they do not along a single axis alone.
    EXPECT_TRUE(sphere.Intersects(Circle(Vector3(0, 1, 1), 0.5f)));
    EXPECT_FALSE(sphere.Intersects(Circle(Vector3(2.01f, 0, 0), 1.0f)));
    EXPECT_FALSE(sphere.Intersects(Circle(Vector3(0, 3, 0), 1.5f)));
}

TEST(CircleTest, IntersectLine)
{
    const Circle sphere(Vector3(0, 0, 0), 1.0f);
    const struct
    {
        // The line is treated as endless: crossings before the start or past the end are kept.
        // From x = -2 with a step of 0.5, the sphere is met at 1 / 0.5 = 2 and 3 / 0.5 = 6. A
        // caller who wants only the segment must filter on 0 to 1.
        LineSegment3 line;
        std::vector<float> expected;
    } cases[] = {
        {LineSegment3(Vector3(-2, 0, 0), Vector3(4, 0, 0)), {0.25f, 0.75f}},
        {LineSegment3(Vector3(-2, 1, 0), Vector3(4, 0, 0)), {0.5f}},          // touching
        {LineSegment3(Vector3(-2, 2, 0), Vector3(4, 0, 0)), {}},              // missing
        {LineSegment3(Vector3(-2, 0, 0), Vector3(0.5f, 0, 0)), {2.0f, 6.0f}}, // beyond the segment
        {LineSegment3(Vector3(0, 0, 0), Vector3(0, 0, 2)), {-0.5f, 0.5f}},    // from the centre
    };
    for (const auto& c : cases)
    {
        const FixedVector<float, 2> tValues = sphere.IntersectLine(c.line);
        ASSERT_EQ(static_cast<int32_t>(c.expected.size()), tValues.Count());
        for (int32_t i = 0; i < tValues.Count(); ++i)
            EXPECT_FLOAT_EQ(c.expected[i], tValues[i]);
    }
}

TEST(CircleTest, Gap)
{
    const Circle sphere(Vector3(0, 0, 0), 1.0f);
    Vector3 dir;
    // The gap is 5 - 1 - 2 = 2, and the direction is the unit vector from this sphere towards the
    // other.
    EXPECT_FLOAT_EQ(2.0f, sphere.Gap(Circle(Vector3(0, 5, 0), 2.0f), dir));
    EXPECT_TRUE(dir.IsEqual(Vector3(0, 1, 0)));
    EXPECT_FLOAT_EQ(-1.5f, sphere.Gap(Circle(Vector3(0, 0, 1), 1.5f), dir));

    // Centres closer than 0.01 give their difference as it is.
    EXPECT_FLOAT_EQ(0.005f - 2.0f, sphere.Gap(Circle(Vector3(0.005f, 0, 0), 1.0f), dir));
    // The direction here is only 0.005 long, so callers can't rely on a unit vector when the
    // centres nearly coincide.
    EXPECT_TRUE(dir.IsEqual(Vector3(0.005f, 0, 0)));
}

TEST(CircleTest, TransformScalesTheRadiusByTheLargestAxis)
{
    Circle sphere(Vector3(1, 0, 0), 2.0f);
    Matrix44 m;
    m.m[0][0] = 1.0f;
    m.m[1][1] = 3.0f;
    m.m[2][2] = 2.0f;
    m.m[3][0] = 5.0f;
    sphere.Transform(m);
    EXPECT_TRUE(sphere.position.IsEqual(Vector3(6, 0, 0)));
    // The axis scales are 1, 3 and 2, and a sphere can't be stretched unevenly, so the largest is
    // used: 2 * 3 = 6. The position does follow each axis, 1 * 1 + 5 = 6 on X.
    EXPECT_FLOAT_EQ(6.0f, sphere.radius);
}

TEST(CircleTest, ChecksumSumsPositionAndRadiusTerms)
{
    const Circle sphere(Vector3(1.5f, -2.0f, 8.25f), 3.0f);
    int32_t checksum = 0;
    sphere.GetChecksum(checksum);
    const float position[3] = {1.5f, -2.0f, 8.25f};
    // The position is hashed as one block of three floats and the radius separately, then the two
    // are added. Hashing all four floats together would be a different calculation from the one
    // expected here.
    EXPECT_EQ(static_cast<int32_t>(ComputeFletcher32(position, 3) + ComputeFletcher32(3.0f)), checksum);

    const Circle changed[] = {Circle(Vector3(1.0f, -2.0f, 8.25f), 3.0f), Circle(Vector3(1.5f, -2.0f, 8.0f), 3.0f),
                              Circle(Vector3(1.5f, -2.0f, 8.25f), 3.5f)};
    for (const Circle& other : changed)
    {
        int32_t otherChecksum = 0;
        other.GetChecksum(otherChecksum);
        EXPECT_NE(checksum, otherChecksum);
    }
}

TEST(CircleTest, ArchiveRoundTrip)
{
    Circle sphere(Vector3(0.1f, -7.0f, 1e6f), 0.3f);
    VectorRecordingArchive archive;
    sphere.Write(archive);
    // This fixes both the labels and their order in the archive.
    EXPECT_EQ((std::vector<std::string>{"position", "radius"}), archive.Labels());

    Circle restored;
    restored.Read(archive);
    EXPECT_TRUE(restored.position.IsEqual(sphere.position));
    EXPECT_EQ(sphere.radius, restored.radius);
    // Reading must use up everything that was written, so a value written but not read back fails
    // here.
    EXPECT_TRUE(archive.IsAtEnd());
}
}
