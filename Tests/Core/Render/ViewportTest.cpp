/*
 * Checks the viewport's aspect ratio, its depth range assertions and the mapping between world
 * points and pixels in both directions. The mapping tests share one scene whose offsets, sizes and
 * depth range are all unlike the defaults of a full screen, so a forgotten offset or scale changes
 * the result. Unproject is checked against known points and then fed back through Project. Output
 * is captured in every test, which separates quiet refusals from those that also raise an
 * assertion.
 */
#include "Core/Render/Viewport.h"

#include "Core/Math/MathLib.h"
#include "Core/Math/Matrix44.h"
#include "Core/Math/Vector3.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Measured in pixels, so a screen position may be off by a thousandth of one. Depths and world
// positions use tighter limits of their own.
constexpr float kPixelTolerance = 1e-3f;

// A 200 x 100 viewport placed at (10, 20) with the depth range 0.25 to 0.75,
// seen through a square 90-degree perspective from 1 to 100.
struct ProjectionScene
{
    ProjectionScene()
    {
        viewport.x = 10;
        viewport.y = 20;
        viewport.width = 200;
        viewport.height = 100;
        viewport.minZ = 0.25f;
        viewport.maxZ = 0.75f;
        // At 90 degrees the half width of the view equals the distance, so a point with x equal to
        // z lies on the right edge. World and view keep their default values, and the expected
        // pixels hold only if those are identity matrices.
        projection.SetPerspective(kHalfPi, 1.0f, 1.0f, 100.0f);
    }

    Viewport viewport;
    Matrix44 world;
    Matrix44 view;
    Matrix44 projection;
};

TEST(ViewportTest, AspectRatioIsWidthOverHeightAndZeroWithoutHeight)
{
    OutputCapture capture;
    EXPECT_FLOAT_EQ(4.0f / 3.0f, Viewport(800, 600, 0.0f, 1.0f).AspectRatio());
    EXPECT_FLOAT_EQ(0.5f, Viewport(100, 200, 0.0f, 1.0f).AspectRatio());
    // A height of zero must give 0 rather than a division by zero, and must do so without any
    // output.
    EXPECT_EQ(0.0f, Viewport(100, 0, 0.0f, 1.0f).AspectRatio());
    EXPECT_TRUE(capture.IsClean());
}

TEST(ViewportTest, ADepthRangeOutsideZeroToOneIsReported)
{
    OutputCapture capture;
    // Only one end of each range is out of bounds, so each constructor adds exactly one assertion,
    // in the order of construction. The assertion is recorded and execution goes on.
    const Viewport below(10, 10, -0.5f, 1.0f);
    const Viewport above(10, 10, 0.0f, 1.5f);
    EXPECT_EQ((std::vector<std::string>{"minZ >= 0.f", "maxZ <= 1.f"}), capture.Asserts());
}

TEST(ViewportTest, ProjectPlacesPointsOnPixelsAndDepthsInTheViewportsRange)
{
    OutputCapture capture;
    const ProjectionScene scene;
    struct Case
    {
        Vector3 point;
        float x, y, z;
    };
    // The centre is 10 + 200 / 2 = 110 across and 20 + 100 / 2 = 70 down. World y points up while
    // pixel y grows downwards, so (1, 1, 1) lands on y = 20. Depth is not linear: at distance 5
    // the projection gives 100/99 * (1 - 1/5), about 0.808, and the viewport range turns that into
    // 0.25 + 0.5 * 0.808, about 0.654.
    const Case cases[] = {
        {Vector3(0.0f, 0.0f, 100.0f), 110.0f, 70.0f, 0.75f}, // centre of the far plane
        {Vector3(0.0f, 0.0f, 1.0f), 110.0f, 70.0f, 0.25f},   // centre of the near plane
        {Vector3(1.0f, 1.0f, 1.0f), 210.0f, 20.0f, 0.25f},   // top right corner of the near plane
        {Vector3(-5.0f, -5.0f, 5.0f), 10.0f, 120.0f, 0.25f + 0.5f * (100.0f / 99.0f) * (1.0f - 1.0f / 5.0f)},
    };
    for (const Case& c : cases)
    {
        Vector3 screen;
        ASSERT_TRUE(Viewport::Project(c.point, scene.viewport, scene.world, scene.view, scene.projection, screen));
        EXPECT_NEAR(c.x, screen.x, kPixelTolerance);
        EXPECT_NEAR(c.y, screen.y, kPixelTolerance);
        EXPECT_NEAR(c.z, screen.z, 1e-5f);
    }
    EXPECT_TRUE(capture.IsClean());
}

TEST(ViewportTest, ProjectRefusesPointsAtTheEyesPlane)
{
    OutputCapture capture;
    const ProjectionScene scene;
    Vector3 screen(7.0f, 7.0f, 7.0f);
    EXPECT_FALSE(Viewport::Project(Vector3(0.0f, 0.0f, 0.0f), scene.viewport, scene.world, scene.view, scene.projection,
                                   screen));
    EXPECT_FALSE(Viewport::Project(Vector3(3.0f, 0.0f, 0.05f), scene.viewport, scene.world, scene.view,
                                   scene.projection, screen));
    // At distance 0.2 the point is still nearer than the near plane at 1, yet it is projected.
    // Refusal therefore depends on closeness to the eye, not on clipping, and the limit lies
    // somewhere from 0.05 up to 0.2.
    EXPECT_TRUE(Viewport::Project(Vector3(0.0f, 0.0f, 0.2f), scene.viewport, scene.world, scene.view, scene.projection,
                                  screen));
    EXPECT_TRUE(capture.IsClean());
}

TEST(ViewportTest, UnprojectFindsThePointOnTheNearPlaneUnderThePixel)
{
    OutputCapture capture;
    ProjectionScene scene;
    // The camera stands at (0, 0, -10): the view moves the world forward by 10.
    scene.view.m[3][2] = 10.0f;
    struct Case
    {
        int x, y;
        Vector3 expected;
    };
    // The near plane is 1 in front of the camera, so each expected z is -10 + 1 = -9. Pixel x =
    // 160 is (160 - 10) / 200 = 0.75 of the way across, which is 0.5 on a scale from -1 to 1, and
    // the half width at distance 1 is 1.
    const Case cases[] = {
        {110, 70, Vector3(0.0f, 0.0f, -9.0f)},
        {210, 20, Vector3(1.0f, 1.0f, -9.0f)},
        {10, 120, Vector3(-1.0f, -1.0f, -9.0f)},
        {160, 70, Vector3(0.5f, 0.0f, -9.0f)},
    };
    for (const Case& c : cases)
    {
        Vector3 world;
        ASSERT_TRUE(Viewport::Unproject(c.x, c.y, scene.viewport, scene.world, scene.view, scene.projection, &world));
        EXPECT_NEAR(c.expected.x, world.x, 1e-4f);
        EXPECT_NEAR(c.expected.y, world.y, 1e-4f);
        EXPECT_NEAR(c.expected.z, world.z, 1e-4f);

        // And the point found lands back on the pixel.
        Vector3 screen;
        ASSERT_TRUE(Viewport::Project(world, scene.viewport, scene.world, scene.view, scene.projection, screen));
        EXPECT_NEAR(static_cast<float>(c.x), screen.x, kPixelTolerance);
        EXPECT_NEAR(static_cast<float>(c.y), screen.y, kPixelTolerance);
    }
    EXPECT_TRUE(capture.IsClean());
}

TEST(ViewportTest, UnprojectRefusesAnEmptyViewportAndAMissingResult)
{
    OutputCapture capture;
    ProjectionScene scene;
    Vector3 world;
    scene.viewport.height = 0;
    EXPECT_FALSE(Viewport::Unproject(5, 5, scene.viewport, scene.world, scene.view, scene.projection, &world));
    scene.viewport.height = 100;
    scene.viewport.width = 0;
    EXPECT_FALSE(Viewport::Unproject(5, 5, scene.viewport, scene.world, scene.view, scene.projection, &world));
    // Checked before the null call, because an empty viewport is refused silently while a missing
    // result raises an assertion.
    EXPECT_TRUE(capture.IsClean());

    // With both sizes valid again, the null pointer is the only reason left to refuse.
    scene.viewport.width = 200;
    EXPECT_FALSE(Viewport::Unproject(5, 5, scene.viewport, scene.world, scene.view, scene.projection, nullptr));
    EXPECT_EQ((std::vector<std::string>{"worldPosition != NULL"}), capture.Asserts());
}
}
