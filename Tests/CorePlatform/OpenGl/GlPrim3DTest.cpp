// The world-space batches drawing on a headless device through a camera with the shipped effects.
#include "Core/Render/Camera/Camera.h"
#include "CorePlatform/OpenGl/GlPrim3DLine.h"
#include "CorePlatform/OpenGl/GlPrim3DMesh.h"
#include "CorePlatform/OpenGl/GlPrim3DTri.h"
#include "Support/ScopedGlShaders.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
const Color kGlPrim3DRed(1.0f, 0.0f, 0.0f, 1.0f);
const Color kGlPrim3DGreen(0.0f, 1.0f, 0.0f, 1.0f);

// Holds the three world-space batches and a camera whose projection also supplies the expected
// pixel positions, so the tests compare the drawing with the camera's own arithmetic.
class GlPrim3DTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(shaders.IsCreated());
        // The effect files have to exist before SetupWith and CreateShaderById build shaders from
        // them.
        for (ShaderId id : {ShaderId::Prim3DMesh, ShaderId::Prim3DLine, ShaderId::Prim3DTri})
            ASSERT_TRUE(shaders.WriteShippedEffect(id)) << ToString(id);
        shaders.SetupWith(ShaderId::Prim3DMesh);
        shaders.system->CreateShaderById(ShaderId::Prim3DLine);
        shaders.system->CreateShaderById(ShaderId::Prim3DTri);
        previousShaderSystem = g_shaderSystem;
        // Swapped before the batches are made and set up, so a shader they look up through the
        // global is one of those created above.
        g_shaderSystem = shaders.system.get();

        Gl& gl = shaders.scoped.GetGl();
        const Size size = gl.GetBackBufferSize();
        width = size.width;
        height = size.height;
        // The viewport covers the whole back buffer, so a screen position from the camera is
        // directly a pixel of the image read back.
        camera.viewport = Viewport(uint32_t(width), uint32_t(height), 0.0f, 1.0f);
        // Five units in front of the origin on the negative z axis, looking along positive z with
        // y up. A smaller z is nearer to the camera.
        camera.basis = Basis(Vector3(0.0f, 0.0f, -5.0f), Vector3(), Vector3(0.0f, 1.0f, 0.0f));
        mesh = std::make_unique<GlPrim3DMesh>(gl);
        line = std::make_unique<GlPrim3DLine>(gl);
        tri = std::make_unique<GlPrim3DTri>(gl);
        mesh->Setup();
        line->Setup();
        tri->Setup();
    }

    void TearDown() override
    {
        // Null when SetUp stopped at an assertion; the three batches are created together, so one
        // check covers them.
        if (mesh != nullptr)
        {
            // One test has already torn the mesh down by now, so Teardown must bear being called
            // twice.
            mesh->Teardown();
            line->Teardown();
            tri->Teardown();
        }
        mesh.reset();
        line.reset();
        tri.reset();
        g_shaderSystem = previousShaderSystem;
    }

    // Wraps the draw calls in a frame and reads the result back. Taking any callable lets the
    // tests pass a lambda directly.
    template <typename Draw>
    RenderedImage DrawFrame(Draw&& draw)
    {
        shaders.BeginFrame();
        draw();
        return shaders.ReadBack();
    }

    // The pixel a world point lands on.
    Point PixelOf(const Vector3& point)
    {
        Vector3 pixel;
        // An EXPECT because ASSERT can't be used in a function that returns a value. After a
        // failure the pixel returned means nothing, but the test is already marked as failed.
        EXPECT_TRUE(camera.WorldToScreen(point, pixel));
        // The cast drops the fraction, which for a position on screen gives the pixel that
        // contains it.
        return Point(int32_t(pixel.x), int32_t(pixel.y));
    }

    // Text for a failing check: the first assert if there was one, otherwise the first error,
    // otherwise nothing.
    std::string FirstProblem() const
    {
        if (!shaders.capture.Asserts().empty())
            return shaders.capture.Asserts().front();
        return shaders.capture.Errors().empty() ? "" : shaders.capture.Errors().front();
    }

    ScopedGlShaders shaders;
    ShaderSystem* previousShaderSystem = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    Camera camera;
    std::unique_ptr<GlPrim3DMesh> mesh;
    std::unique_ptr<GlPrim3DLine> line;
    std::unique_ptr<GlPrim3DTri> tri;
};
}

TEST_F(GlPrim3DTest, TheUnitShapesLiveInStaticBuffersFromSetupToTeardown)
{
    // The box shows how the counts come about: 8 shared corners, and 6 faces of 2 triangles with 3
    // indices each make 36.
    const struct
    {
        Prim3DShape shape;
        int32_t vertexCount;
        uint32_t indexCount;
    } cases[] = {{Prim3DShape::Sphere, 510, 1536},
                 {Prim3DShape::Cylinder, 42, 240},
                 {Prim3DShape::Cone, 22, 120},
                 {Prim3DShape::Box, 8, 36}};
    for (const auto& c : cases)
    {
        const GlPrim3DMesh::MeshInfo& info = mesh->GetMeshInfo(c.shape);
        EXPECT_EQ(info.vertexCount, c.vertexCount) << ToString(c.shape);
        EXPECT_EQ(info.indexCount, c.indexCount) << ToString(c.shape);
        EXPECT_NE(info.vertexBuffer, 0u) << ToString(c.shape);
        EXPECT_NE(info.indexBuffer, 0u) << ToString(c.shape);
    }
    mesh->Teardown();
    // Zero is the name GL never gives to a buffer, so it marks the handles as released and not
    // merely deleted with a stale number left behind.
    EXPECT_EQ(mesh->GetMeshInfo(Prim3DShape::Box).vertexBuffer, 0u);
    EXPECT_EQ(mesh->GetMeshInfo(Prim3DShape::Sphere).indexBuffer, 0u);
    EXPECT_TRUE(shaders.capture.IsClean()) << FirstProblem();
}

TEST_F(GlPrim3DTest, ABoxThroughTheCameraCoversTheProjectionOfItsFrontFace)
{
    Prim3DMesh::Box box;
    // With these half extents the box spans x from -0.5 to 1.5, y from -0.75 to 0.75 and has its
    // near face at z = -1.
    box.centre = Vector3(0.5f, 0.0f, 0.0f);
    box.rotation.SetIdentity();
    box.halfExtents = Vector3(1.0f, 0.75f, 1.0f);
    const RenderedImage image = DrawFrame([&] {
        mesh->StartRendering();
        mesh->RenderBox(box, camera, kGlPrim3DRed);
        mesh->StopRendering();
    });
    ASSERT_EQ(image.size, Size(width, height));

    // The reference: the box's silhouette seen head on is its near face, which the camera places.
    Vector3 topLeft;
    Vector3 bottomRight;
    // The eye at x = 0, y = 0 looks from within the bounds of the near face, so perspective hides
    // the side faces behind it and two corners are enough to describe the silhouette.
    ASSERT_TRUE(camera.WorldToScreen(Vector3(-0.5f, 0.75f, -1.0f), topLeft));
    ASSERT_TRUE(camera.WorldToScreen(Vector3(1.5f, -0.75f, -1.0f), bottomRight));
    // Starting from a copy keeps the size and the alpha bytes, so the comparison depends on the
    // three colour channels written below.
    RenderedImage reference = image;
    int32_t inside = 0;
    for (int32_t y = 0; y < height; ++y)
    {
        for (int32_t x = 0; x < width; ++x)
        {
            // The rasteriser fills a pixel when its centre is inside the shape, so the reference
            // tests the centre as well.
            const float cx = float(x) + 0.5f;
            const float cy = float(y) + 0.5f;
            const bool isInside = cx > topLeft.x && cx < bottomRight.x && cy > topLeft.y && cy < bottomRight.y;
            inside += isInside ? 1 : 0;
            uint8_t* pixel = &reference.pixels[(size_t(y) * size_t(width) + size_t(x)) * 4];
            pixel[0] = isInside ? 255 : 0;
            pixel[1] = 0;
            pixel[2] = 0;
        }
    }
    // Guards against a box projected to nothing, where an empty reference would agree with an
    // empty image.
    EXPECT_GT(inside, 100);
    EXPECT_EQ(image.Differences(reference), "");
    EXPECT_TRUE(shaders.capture.IsClean()) << FirstProblem();
}

TEST_F(GlPrim3DTest, ALineListLandsWhereTheCameraProjectsItsPointsAtEveryDepth)
{
    // The eye is at z = -5, so this end is 3 units deep and the other 25. An error in the
    // perspective division would move the points between them off their places.
    const Vector3 near(-1.5f, -1.0f, -2.0f);
    const Vector3 far(6.0f, 4.0f, 20.0f);
    const RenderedImage image = DrawFrame([&] {
        line->StartRendering(camera);
        line->AddLine(near, far, kGlPrim3DGreen, kGlPrim3DGreen);
        line->AddLine(Vector3(-3.0f, 1.0f, 0.0f), Vector3(3.0f, 1.0f, 0.0f), kGlPrim3DRed, kGlPrim3DRed);
        line->StopRendering();
    });
    int32_t lit = 0;
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            lit += image.RgbAt(x, y) != 0 ? 1 : 0;
    // Two thin lines, not a filled area.
    EXPECT_GT(lit, 20);
    // A thin line lights about as many pixels as its longer side on screen, at most the width
    // here, so two of them stay well below three widths.
    EXPECT_LT(lit, width * 3);
    // Points along the slanted line, nearer and farther, each within a pixel of where it is drawn.
    for (float t : {0.1f, 0.3f, 0.6f})
    {
        // The step is taken in world space and then projected: t = 0.1 gives (-0.75, -0.5, 0.2).
        // Equal steps in the world are not equal steps on screen.
        const Point at = PixelOf(near + (far - near) * t);
        bool isGreenNearby = false;
        // One pixel of slack in each direction, since line rasterisation and the truncation in
        // PixelOf may settle on neighbouring pixels.
        for (int32_t dy = -1; dy <= 1; ++dy)
            for (int32_t dx = -1; dx <= 1; ++dx)
                isGreenNearby = isGreenNearby || image.RgbAt(at.x + dx, at.y + dy) == 0x00FF00u;
        EXPECT_TRUE(isGreenNearby) << t << ": " << at.x << ", " << at.y;
    }
    const Point level = PixelOf(Vector3(0.0f, 1.0f, 0.0f));
    bool isRedNearby = false;
    // The line is level, so only a shift up or down could miss it.
    for (int32_t dy = -1; dy <= 1; ++dy)
        isRedNearby = isRedNearby || image.RgbAt(level.x, level.y + dy) == 0xFF0000u;
    EXPECT_TRUE(isRedNearby);
    EXPECT_TRUE(shaders.capture.IsClean()) << FirstProblem();
}

TEST_F(GlPrim3DTest, AFullRectBatchAndATrailLongerThanTheBuffersDrawWhole)
{
    Shader* shader = g_shaderSystem->GetShader(ShaderId::Prim3DTri);
    ASSERT_NE(shader, nullptr);
    // StartRendering of this batch takes a shader and no camera, unlike the mesh and line batches,
    // so the camera's parameters are applied beforehand.
    camera.ApplyShaderParams();
    const Prim3DTri::CornerUvs uvs = Prim3DTri::FullTextureUvs();
    // 10,000 rects: all off screen but the last, whose indices lie beyond the signed 16-bit range.
    RenderedImage image = DrawFrame([&] {
        tri->StartRendering(shader, ShaderTechnique::Render);
        // Rects with their four corners in one point cover no pixels but still take up their place
        // in the batch. At four corners each, the 9,999 of them push the last rect's vertices to
        // 39,996 and up, past 32,767.
        for (int32_t i = 0; i < Prim3DTri::MaxRectCount - 1; ++i)
            tri->AddRect(Vector3(), Vector3(), Vector3(), Vector3(), kGlPrim3DGreen, kGlPrim3DGreen, uvs, uvs);
        tri->AddRect(Vector3(-1.0f, 1.0f, 0.0f), Vector3(1.0f, 1.0f, 0.0f), Vector3(1.0f, -1.0f, 0.0f),
                     Vector3(-1.0f, -1.0f, 0.0f), kGlPrim3DRed, kGlPrim3DRed, uvs, uvs);
        tri->StopRendering();
    });
    const Point centre = PixelOf(Vector3(0.0f, 0.0f, 0.0f));
    // The last rect is centred on the origin. An index read as negative would fetch other vertices
    // and leave this pixel unlit.
    EXPECT_EQ(image.RgbAt(centre.x, centre.y), 0xFF0000u);

    // A strip of 12,000 segments rising from the bottom of the view to its top.
    std::vector<Prim3DTri::TrailSegment> segments(12000);
    for (size_t i = 0; i < segments.size(); ++i)
    {
        // Dividing by the count less one makes the first segment land on -3 and the last on
        // exactly 3, with even steps between.
        const float y = -3.0f + 6.0f * float(i) / float(segments.size() - 1);
        segments[i].a = Vector3(-0.5f, y, 0.0f);
        segments[i].b = Vector3(0.5f, y, 0.0f);
        segments[i].color = kGlPrim3DGreen;
    }
    image = DrawFrame([&] {
        tri->StartRendering(shader, ShaderTechnique::Render);
        tri->RenderTrailSegments(segments.data(), int32_t(segments.size()));
        tri->StopRendering();
    });
    // A trail too long for the buffers is drawn in pieces. If two pieces didn't share their border
    // segment, or one was lost, rows in this column would stay black. The outermost rows are left
    // out.
    for (int32_t y = 1; y < height - 1; ++y)
        EXPECT_EQ(image.RgbAt(centre.x, y), 0x00FF00u) << y;
    EXPECT_TRUE(shaders.capture.IsClean()) << FirstProblem();
}

TEST(GlPrim3DEffectTest, EveryShippedWorldSpaceEffectBuilds)
{
    const ShaderId ids[] = {
        ShaderId::Prim3DLine,           ShaderId::Prim3DLineZEnabled,           ShaderId::Prim3DTri,
        ShaderId::Prim3DTriWithTexture, ShaderId::Prim3DTriWithTextureZEnabled, ShaderId::Prim3DMesh,
        ShaderId::Prim3DMeshZEnabled};
    // Uses no fixture, since nothing is drawn: the shaders need a device to compile on but neither
    // a camera nor the batches.
    ScopedGlShaders shaders;
    ASSERT_TRUE(shaders.IsCreated());
    for (ShaderId id : ids)
        ASSERT_TRUE(shaders.WriteShippedEffect(id)) << ToString(id);
    // Brings the shader system up with one effect; the loop then creates each of the listed ones
    // in it and asks whether it loaded.
    shaders.SetupWith(ShaderId::Prim3DLine);
    for (ShaderId id : ids)
    {
        shaders.system->CreateShaderById(id);
        Shader* shader = shaders.system->GetShader(id);
        ASSERT_NE(shader, nullptr) << ToString(id);
        EXPECT_TRUE(shader->IsLoaded()) << ToString(id);
    }
    // The message is evaluated only when the check fails, that is when the list has an entry, so
    // front() is never called on an empty one.
    EXPECT_TRUE(shaders.capture.Asserts().empty()) << shaders.capture.Asserts().front();
    EXPECT_TRUE(shaders.capture.Errors().empty()) << shaders.capture.Errors().front();
}
