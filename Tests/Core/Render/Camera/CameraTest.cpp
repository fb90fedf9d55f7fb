/*
 * Checks how the camera projects world points to pixels, turns pixels into pick rays, and hands
 * its transforms to the shaders. UpdateTransforms builds the view and projection matrices from the
 * basis, the viewport and the tile settings, and they are kept until transformsValid is cleared.
 * Most tests use a 1280 x 720 viewport, whose centre is the pixel (640, 360), and projection and
 * pick ray are checked against each other.
 */
#include "Core/Render/Camera/Camera.h"

#include "Core/Math/MathLib.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingShaderSystem.h"
#include "Support/ScopedDataFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// At the origin looking down +z, in a 1280 x 720 viewport at the target's top left.
Camera CameraTestScreenCamera()
{
    Camera camera;
    camera.viewport = Viewport(1280, 720, 0.0f, 1.0f);
    return camera;
}

// The point at depth z that projects onto the pixel (x, y) of the screen camera.
Vector3 CameraTestPointOnPixel(Camera& camera, float x, float y, float z)
{
    // The projection matrix is read below, so it has to be built first; this is also why the
    // camera is not const.
    camera.UpdateTransforms();
    // Maps pixels 0 to 1280 onto -1 to 1: x = 320 gives 320 / 640 - 1 = -0.5.
    const float ndcX = x / 640.0f - 1.0f;
    // Pixels count downwards and device coordinates upwards, so y is flipped: the top row 0 gives
    // 1 and 720 gives -1.
    const float ndcY = 1.0f - y / 360.0f;
    // Undoes the perspective divide: the projection gives x * m[0][0] / z, so x is ndcX * z /
    // m[0][0]. This holds for a camera at the origin that looks down +z and is not tiled, as the
    // terms of row 2 are left out.
    return Vector3(ndcX * z / camera.projectionTransform.m[0][0], ndcY * z / camera.projectionTransform.m[1][1], z);
}

// Exact comparison is right here, since the shaders are given copies of the matrices and not
// results computed anew.
bool AreCameraMatricesEqual(const Matrix44& a, const Matrix44& b)
{
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            if (a.m[row][column] != b.m[row][column])
                return false;
    return true;
}
}

// A projected point snaps to the centre when it is near it on both axes. Two pixels off still
// snaps and three does not, and one near axis is not enough: (637, 360) stays although its y is
// the centre's.
TEST(CameraTest, PixelsNearTheCentreSnapToItAndOthersStayPut)
{
    struct Case
    {
        float x, y;
        float expectedX, expectedY;
    };
    const Case cases[] = {
        {639.0f, 361.0f, 640.0f, 360.0f}, // the centre's neighbour
        {642.0f, 358.0f, 640.0f, 360.0f}, // two pixels off on both axes
        {637.0f, 360.0f, 637.0f, 360.0f}, // three pixels off in x
        {640.0f, 363.5f, 640.0f, 363.5f}, // off in y only
        {100.0f, 50.0f, 100.0f, 50.0f},
    };
    for (const Case& c : cases)
    {
        Camera camera = CameraTestScreenCamera();
        Vector3 pixel;
        ASSERT_TRUE(camera.WorldToScreen(CameraTestPointOnPixel(camera, c.x, c.y, 10.0f), pixel)) << c.x << ", " << c.y;
        EXPECT_NEAR(pixel.x, c.expectedX, 1e-3f) << c.x << ", " << c.y;
        EXPECT_NEAR(pixel.y, c.expectedY, 1e-3f) << c.x << ", " << c.y;
    }
}

// The camera stands at z = 5 and looks towards +z. Points behind it, and one at the camera itself,
// have no pixel, and the caller's vector must keep its old value.
TEST(CameraTest, APointBehindTheCameraAnswersFalseAndLeavesThePixel)
{
    Camera camera = CameraTestScreenCamera();
    camera.basis = Basis(Vector3(5.0f, 2.0f, 5.0f), Vector3(5.0f, 2.0f, 10.0f), Vector3(0.0f, 1.0f, 0.0f));
    const Vector3 untouched(-7.0f, -8.0f, -9.0f);
    // Straight behind, exactly at the camera, and barely behind it but far to the side.
    for (const Vector3& point : {Vector3(5.0f, 2.0f, 0.0f), Vector3(5.0f, 2.0f, 5.0f), Vector3(9.0f, 2.0f, 4.9f)})
    {
        Vector3 pixel = untouched;
        EXPECT_FALSE(camera.WorldToScreen(point, pixel));
        EXPECT_EQ(pixel.x, untouched.x);
        EXPECT_EQ(pixel.y, untouched.y);
        EXPECT_EQ(pixel.z, untouched.z);
    }
    Vector3 pixel;
    EXPECT_TRUE(camera.WorldToScreen(Vector3(5.0f, 2.0f, 20.0f), pixel));
}

// With 2 x 2 tiles the projection is doubled and shifted so that one tile fills the whole
// viewport. Tile column 0 covers x from -1 to 0, and 2 * x + 1 spreads that over -1 to 1; tile row
// 0 is the upper half, y from 0 to 1, and needs 2 * y - 1.
TEST(CameraTest, ATiledProjectionScalesAndShiftsToItsTile)
{
    struct Case
    {
        Point tile;
        float xTerm, yTerm;
    };
    const Case cases[] = {{Point(0, 0), 1.0f, -1.0f}, {Point(1, 1), -1.0f, 1.0f}, {Point(1, 0), -1.0f, -1.0f}};
    Camera plain = CameraTestScreenCamera();
    plain.UpdateTransforms();
    for (const Case& c : cases)
    {
        Camera camera = CameraTestScreenCamera();
        camera.isViewportTiled = true;
        camera.tileCounts = Size(2, 2);
        camera.tileCoord = c.tile;
        camera.UpdateTransforms();
        // The shift sits in row 2, which is multiplied by z, so the divide by z turns it into a
        // constant offset on the screen.
        EXPECT_EQ(camera.projectionTransform.m[2][0], c.xTerm);
        EXPECT_EQ(camera.projectionTransform.m[2][1], c.yTerm);
        EXPECT_FLOAT_EQ(camera.projectionTransform.m[0][0], 2.0f * plain.projectionTransform.m[0][0]);
        EXPECT_FLOAT_EQ(camera.projectionTransform.m[1][1], 2.0f * plain.projectionTransform.m[1][1]);
        camera.isViewportTiled = false;
    }
}

TEST(CameraTest, EveryShaderGetsTheTransformsAndNothingIsRecomputedUntilInvalidated)
{
    ScopedDataFolder data;
    RecordingShaderSystem shaders;
    Camera camera = CameraTestScreenCamera();
    camera.basis = Basis(Vector3(0.0f, 10.0f, -10.0f), Vector3(0.0f, 0.0f, 0.0f), Vector3(0.0f, 1.0f, 0.0f));
    camera.ApplyShaderParams();
    const Matrix44 firstView = camera.viewTransform;
    for (int32_t i = 0; i < kShaderIdCount; ++i)
    {
        RecordingShader& shader = shaders.Get(static_cast<ShaderId>(i));
        // Fatal, and asked through count, because the operator[] of a map would add an empty entry
        // for a missing parameter.
        ASSERT_EQ(shader.matrices.count(ShaderParam::ViewProjectionTransform), 1u) << i;
        EXPECT_TRUE(AreCameraMatricesEqual(shader.matrices[ShaderParam::ViewTransform], firstView)) << i;
        EXPECT_TRUE(
            AreCameraMatricesEqual(shader.matrices[ShaderParam::ProjectionTransform], camera.projectionTransform))
            << i;
        EXPECT_TRUE(AreCameraMatricesEqual(shader.matrices[ShaderParam::ViewProjectionTransform],
                                           camera.viewProjectionTransform))
            << i;
        EXPECT_EQ(shader.vectors[ShaderParam::ViewPosition].y, 10.0f) << i;
        EXPECT_EQ(shader.floats[ShaderParam::DepthBiasScalar], 1.0f) << i;
    }

    // Moved without invalidating: the old transforms are handed out again.
    camera.basis.position = Vector3(0.0f, 20.0f, -10.0f);
    camera.ApplyShaderParams();
    RecordingShader& shader = shaders.Get(ShaderId::Prim3DLine);
    // The parameters are set again on each call, even when the matrices behind them are the old
    // ones.
    EXPECT_EQ(shader.SetCount(ShaderParam::ViewTransform), 2);
    EXPECT_TRUE(AreCameraMatricesEqual(shader.matrices[ShaderParam::ViewTransform], firstView));
    // The view position comes straight from the basis, so it follows the move while the view
    // matrix does not.
    EXPECT_EQ(shader.vectors[ShaderParam::ViewPosition].y, 20.0f);

    // Changing the basis does not clear this flag; whoever moves the camera has to do it.
    camera.transformsValid = false;
    camera.ApplyShaderParams();
    EXPECT_FALSE(AreCameraMatricesEqual(shader.matrices[ShaderParam::ViewTransform], firstView));
}

TEST(CameraTest, APickRayRunsFromTheCameraThroughThePixel)
{
    Camera camera = CameraTestScreenCamera();
    camera.basis = Basis(Vector3(3.0f, 4.0f, 5.0f), Vector3(3.0f, 4.0f, 50.0f), Vector3(0.0f, 1.0f, 0.0f));
    // The centre and two pixels far from it, so the snapping of WorldToScreen cannot hide an error
    // in the ray.
    for (const Point& pixel : {Point(640, 360), Point(100, 600), Point(1200, 20)})
    {
        Ray ray;
        ASSERT_TRUE(camera.GetPickRay(pixel, ray));
        // The ray starts at the camera's own position, not on the near plane.
        EXPECT_EQ(ray.origin.z, 5.0f);
        // The near-plane point is nearZ ahead and lands back on the pixel.
        EXPECT_NEAR(ray.direction.z, camera.nearZ, 1e-4f);
        Vector3 projected;
        // The direction is not of unit length, but points at all positive multiples of it share
        // one pixel; 7 is just one of them.
        EXPECT_TRUE(camera.WorldToScreen(ray.origin + ray.direction * 7.0f, projected));
        EXPECT_NEAR(projected.x, float(pixel.x), 0.01f);
        EXPECT_NEAR(projected.y, float(pixel.y), 0.01f);
    }

    // This camera was given no viewport, so there is no pixel to shoot through: the answer is
    // false and the ray keeps its old origin.
    Camera empty;
    Ray ray;
    ray.origin = Vector3(9.0f, 9.0f, 9.0f);
    EXPECT_FALSE(empty.GetPickRay(Point(0, 0), ray));
    EXPECT_EQ(ray.origin.x, 9.0f);
}

// An assert does not stop UpdateTransforms: the transforms are still computed and marked valid.
TEST(CameraTest, MisuseIsReportedAndTheComputationGoesOn)
{
    struct Case
    {
        const char* name;
        // The lambdas below capture nothing, so they convert to a plain function pointer.
        void (*misuse)(Camera&);
        const char* expected;
    };
    const Case cases[] = {
        {"stretched rotation", [](Camera& c) { c.basis.rotation.SetRow(0, Vector3(2.0f, 0.0f, 0.0f)); },
         "basis.Rotation().IsNormalized()"},
        {"unknown mode", [](Camera& c) { c.mode = 2; }, "false"},
        {"tiled orthographic",
         [](Camera& c) {
             c.mode = Camera::kOrthographicMode;
             c.orthographicWidth = 10.0f;
             c.orthographicHeight = 10.0f;
             c.isViewportTiled = true;
             c.tileCounts = Size(1, 1);
         },
         "!isViewportTiled"},
    };
    for (const Case& c : cases)
    {
        OutputCapture output;
        Camera camera = CameraTestScreenCamera();
        c.misuse(camera);
        camera.UpdateTransforms();
        EXPECT_TRUE(camera.transformsValid) << c.name;
        ASSERT_FALSE(output.Asserts().empty()) << c.name;
        // Looks for the condition inside the first message, so other text around it and later
        // asserts do not matter.
        EXPECT_NE(output.Asserts().front().find(c.expected), std::string::npos)
            << c.name << ": " << output.Asserts().front();
        camera.isViewportTiled = false;
    }
}
