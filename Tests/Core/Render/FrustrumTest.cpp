/*
 * Checks the view volume through its public answers: half extents and side planes first, then how
 * spheres and boxes are sorted into inside, crossing and outside. All tests but the orthographic
 * one use the same wide perspective, whose half height equals the depth, so expected values can be
 * worked out by hand. Side planes point outwards, so a positive distance means outside. Spheres
 * are held against the near and far bounds too, boxes against the four sides alone.
 */
#include "Core/Render/Frustrum.h"

#include "Core/Math/Box.h"
#include "Core/Math/Circle.h"
#include "Core/Math/MathLib.h"
#include "Core/Math/Vector3.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr float kPlaneTolerance = 1e-5f;

// A 90-degree view, twice as wide as high, from 1 to 100: at a distance d it
// reaches d up and down and 2d to either side.
Frustrum WidePerspective(const Basis& basis = Basis())
{
    Frustrum frustrum;
    frustrum.SetPerspective(basis, kHalfPi, 2.0f, 1.0f, 100.0f);
    return frustrum;
}

// Standing at (10, 5, 0) and looking down the negative x axis.
Basis CameraLookingBack()
{
    return Basis(Vector3(10.0f, 5.0f, 0.0f), Vector3(0.0f, 5.0f, 0.0f), Vector3(0.0f, 1.0f, 0.0f));
}

// Compares the four numbers one by one, so the same plane with its normal turned round fails: the
// direction counts, not just the position.
void ExpectPlane(const Plane& expected, const Plane& actual)
{
    EXPECT_NEAR(expected.a, actual.a, kPlaneTolerance);
    EXPECT_NEAR(expected.b, actual.b, kPlaneTolerance);
    EXPECT_NEAR(expected.c, actual.c, kPlaneTolerance);
    EXPECT_NEAR(expected.d, actual.d, kPlaneTolerance);
}

TEST(FrustrumTest, APerspectivesSidePlanesPassThroughTheEyeAndPointOutwards)
{
    OutputCapture capture;
    const Frustrum frustrum = WidePerspective();
    EXPECT_FALSE(frustrum.IsOrthographic());
    EXPECT_FLOAT_EQ(30.0f, frustrum.HalfHeightAt(30.0f));
    EXPECT_FLOAT_EQ(60.0f, frustrum.HalfWidthAt(30.0f));

    // The top edge runs along y = z, which gives the outward normal (0, 1, -1) divided by the root
    // of 2. The right edge runs along x = 2z, so its normal is (1, 0, -2) divided by the root of
    // 5. The offsets are 0 because each plane holds the eye at the origin.
    const float r2 = 1.0f / Sqrt(2.0f);
    const float r5 = 1.0f / Sqrt(5.0f);
    ExpectPlane(Plane(0.0f, r2, -r2, 0.0f), frustrum.GetSidePlane(Frustrum::kTopPlane));
    ExpectPlane(Plane(0.0f, -r2, -r2, 0.0f), frustrum.GetSidePlane(Frustrum::kBottomPlane));
    ExpectPlane(Plane(-r5, 0.0f, -2.0f * r5, 0.0f), frustrum.GetSidePlane(Frustrum::kLeftPlane));
    ExpectPlane(Plane(r5, 0.0f, -2.0f * r5, 0.0f), frustrum.GetSidePlane(Frustrum::kRightPlane));
    EXPECT_TRUE(capture.IsClean());

    // An index of 4 or -1 answers a default plane and asserts. These calls come after the check
    // for clean output, which they would spoil.
    ExpectPlane(Plane(), frustrum.GetSidePlane(4));
    ExpectPlane(Plane(), frustrum.GetSidePlane(-1));
    EXPECT_EQ((std::vector<std::string>{"false", "false"}), capture.Asserts());
}

TEST(FrustrumTest, AnOrthographicBlockIsBoundedAtHalfItsWidthAndHeight)
{
    OutputCapture capture;
    Frustrum frustrum;
    frustrum.SetOrthographic(Basis(), 20.0f, 10.0f, 0.0f, 50.0f);
    EXPECT_TRUE(frustrum.IsOrthographic());
    EXPECT_EQ(0.0f, frustrum.GetAspectRatio());
    EXPECT_EQ(0.0f, frustrum.GetFieldOfView());
    // A height of 10 puts the top plane at y = 5: a point at y = 7 has the distance 7 - 5 = 2 and
    // is outside. The normals have no z part, since the sides run parallel to the view.
    ExpectPlane(Plane(0.0f, 1.0f, 0.0f, -5.0f), frustrum.GetSidePlane(Frustrum::kTopPlane));
    ExpectPlane(Plane(0.0f, -1.0f, 0.0f, -5.0f), frustrum.GetSidePlane(Frustrum::kBottomPlane));
    ExpectPlane(Plane(-1.0f, 0.0f, 0.0f, -10.0f), frustrum.GetSidePlane(Frustrum::kLeftPlane));
    ExpectPlane(Plane(1.0f, 0.0f, 0.0f, -10.0f), frustrum.GetSidePlane(Frustrum::kRightPlane));
    EXPECT_TRUE(capture.IsClean());

    // A block has no pyramid to measure.
    frustrum.HalfWidthAt(1.0f);
    frustrum.HalfHeightAt(1.0f);
    EXPECT_EQ((std::vector<std::string>{"!isOrthographic", "!isOrthographic"}), capture.Asserts());
}

struct SphereCase
{
    const char* what;
    Vector3 centre;
    float radius;
    int expected;
};

TEST(FrustrumTest, SpheresAreClassifiedAgainstAllSixBounds)
{
    OutputCapture capture;
    const Frustrum frustrum = WidePerspective();
    // The distance to a plane is weighed against the radius. On the right, (120, 0, 50) lies (120
    // - 100) / root 5 = 8.9 outside: radius 1 stays out, radius 20 reaches in. On the left, (-99,
    // 0, 50) is just 0.45 within, less than its radius of 5, so it crosses.
    const SphereCase cases[] = {
        {"well inside", Vector3(0.0f, 0.0f, 50.0f), 1.0f, Frustrum::kInside},
        {"reaching across the near plane", Vector3(0.0f, 0.0f, 0.5f), 1.0f, Frustrum::kCrossing},
        {"wholly before the near plane", Vector3(0.0f, 0.0f, -5.0f), 1.0f, Frustrum::kOutside},
        {"beyond the far plane within the sides", Vector3(0.0f, 0.0f, 150.0f), 10.0f, Frustrum::kOutside},
        {"reaching across the far plane", Vector3(0.0f, 0.0f, 99.5f), 1.0f, Frustrum::kCrossing},
        {"above the top plane", Vector3(0.0f, 60.0f, 50.0f), 1.0f, Frustrum::kOutside},
        {"on the top plane", Vector3(0.0f, 50.0f, 50.0f), 1.0f, Frustrum::kCrossing},
        {"below the bottom plane", Vector3(0.0f, -60.0f, 50.0f), 1.0f, Frustrum::kOutside},
        {"right of the right plane", Vector3(120.0f, 0.0f, 50.0f), 1.0f, Frustrum::kOutside},
        {"just inside the left plane", Vector3(-99.0f, 0.0f, 50.0f), 5.0f, Frustrum::kCrossing},
        {"large enough to reach in", Vector3(120.0f, 0.0f, 50.0f), 20.0f, Frustrum::kCrossing},
    };
    for (const SphereCase& c : cases)
    {
        EXPECT_EQ(c.expected, frustrum.ClassifySphere(c.centre, c.radius)) << c.what;
        // Crossing counts as visible, so a sphere is rejected only when it lies wholly outside.
        EXPECT_EQ(c.expected != Frustrum::kOutside, frustrum.IsSphereVisible(Circle(c.centre, c.radius))) << c.what;
    }
    EXPECT_TRUE(capture.IsClean());
}

TEST(FrustrumTest, TestsHappenInTheCamerasFrame)
{
    OutputCapture capture;
    const Frustrum frustrum = WidePerspective(CameraLookingBack());
    // With the eye at x = 10, x = -40 is a depth of 50, where the half height is 50 and the half
    // width 100. A sphere 60 up is therefore outside, while one 80 to the side is inside; mixed-up
    // camera axes would fail here.
    const SphereCase cases[] = {
        {"ahead of the camera", Vector3(-40.0f, 5.0f, 0.0f), 1.0f, Frustrum::kInside},
        {"behind the camera", Vector3(60.0f, 5.0f, 0.0f), 1.0f, Frustrum::kOutside},
        {"above, in the camera's up", Vector3(-40.0f, 65.0f, 0.0f), 1.0f, Frustrum::kOutside},
        {"to the side, within the wider half width", Vector3(-40.0f, 5.0f, 80.0f), 1.0f, Frustrum::kInside},
    };
    for (const SphereCase& c : cases)
        EXPECT_EQ(c.expected, frustrum.ClassifySphere(c.centre, c.radius)) << c.what;

    const Box ahead(Basis(Matrix33(), Vector3(-40.0f, 5.0f, 0.0f)), Vector3(1.0f, 1.0f, 1.0f));
    EXPECT_EQ(Frustrum::kInside, frustrum.ClassifyBox(ahead));
    EXPECT_TRUE(capture.IsClean());
}

TEST(FrustrumTest, BoxesAreClassifiedAgainstTheSidePlanesOnly)
{
    OutputCapture capture;
    const Frustrum frustrum = WidePerspective();
    Matrix33 turned;
    turned.SetRotationZ(kPi / 4.0f);
    struct Case
    {
        const char* what;
        Box box;
        int expected;
    };
    const Vector3 unit(1.0f, 1.0f, 1.0f);
    // Worked for the last two rows: the centre is 2.2 / root 2 = 1.56 above the plane. Square on,
    // the box reaches (1 + 1) / root 2 = 1.41 towards it and stays clear. Turned about z, its
    // reach in y grows to 1.41, which gives (1.41 + 1) / root 2 = 1.71, and it crosses.
    const Case cases[] = {
        {"well inside", Box(Basis(Matrix33(), Vector3(0.0f, 0.0f, 50.0f)), unit), Frustrum::kInside},
        {"far beyond the far plane", Box(Basis(Matrix33(), Vector3(0.0f, 0.0f, 500.0f)), unit), Frustrum::kInside},
        {"above the top plane", Box(Basis(Matrix33(), Vector3(0.0f, 60.0f, 50.0f)), unit), Frustrum::kOutside},
        {"on the top plane", Box(Basis(Matrix33(), Vector3(0.0f, 50.0f, 50.0f)), unit), Frustrum::kCrossing},
        {"left of the left plane", Box(Basis(Matrix33(), Vector3(-110.0f, 0.0f, 50.0f)), unit), Frustrum::kOutside},
        // 2.2 above the plane at depth 50: square on, its corners stay clear;
        // turned by 45 degrees, a corner reaches across.
        {"square just above the top", Box(Basis(Matrix33(), Vector3(0.0f, 52.2f, 50.0f)), unit), Frustrum::kOutside},
        {"turned just above the top", Box(Basis(turned, Vector3(0.0f, 52.2f, 50.0f)), unit), Frustrum::kCrossing},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, frustrum.ClassifyBox(c.box)) << c.what;
    EXPECT_TRUE(capture.IsClean());
}
}
