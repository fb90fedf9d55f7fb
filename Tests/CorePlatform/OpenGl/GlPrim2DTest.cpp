/*
 * Draws quads, triangles and polylines through the three 2D batches on a GL device and checks
 * individual pixels of the frame read back. The batches share one test shader made for the back
 * buffer's size, so positions are in pixels with the origin at the top left. Each test brackets
 * its draw calls with StartRendering and StopRendering inside a single frame, then looks for exact
 * coverage, colour and texture placement. Most of the tests finish by checking that the captured
 * output shows no problem.
 */
#include "CorePlatform/OpenGl/GlPrim2D.h"

#include "Core/Render/Texture/DynamicTextureResetCallback.h"
#include "CorePlatform/OpenGl/GlPrim2DLine.h"
#include "CorePlatform/OpenGl/GlPrim2DTri.h"
#include "CorePlatform/OpenGl/GlTextureSystem.h"
#include "Support/GlTestBatchShader.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/RenderedImage.h"
#include "Support/ScopedGlDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
const Color kOpaqueWhite(1.0f, 1.0f, 1.0f, 1.0f);
const Color kOpaqueRed(1.0f, 0.0f, 0.0f, 1.0f);

// The pixels that are not black, as (x, y).
std::vector<Point> LitPixels(const RenderedImage& image)
{
    // Alpha is ignored, so a pixel drawn in opaque black counts as unlit; the tests therefore draw
    // in bright colours.
    std::vector<Point> lit;
    for (int32_t y = 0; y < image.size.height; ++y)
        for (int32_t x = 0; x < image.size.width; ++x)
            if (image.RgbAt(x, y) != 0)
                lit.emplace_back(x, y);
    return lit;
}

// Red, green, blue and yellow texels, top row first.
class FourTexels : public DynamicTextureResetCallback
{
public:
    // The fixture calls this by hand for the first fill as well, so it has to write the whole
    // texture and not rely on earlier contents.
    void OnDynamicTextureReset(Texture* texture) override
    {
        // The bytes read alpha, red, green, blue from the top down, so 0xFFFF0000 is opaque red.
        const uint32_t pixels[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00};
        texture->LockDynamic();
        texture->SetDynamicPixels(2, 2, pixels, sizeof(pixels));
        texture->UnlockDynamic();
    }
};

// The texture system is built from the device, so the device is declared first and destroyed after
// it.
class GlPrim2DTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scoped.IsCreated());
        scoped.Device().GetBackBufferSize(width, height);
        // The three batches take the same shader, so its startCount adds up the starts of
        // whichever of them a test uses.
        shader = std::make_unique<GlTestBatchShader>(width, height);
        prim = std::make_unique<GlPrim2D>(scoped.GetGl(), shader.get());
        tri = std::make_unique<GlPrim2DTri>(scoped.GetGl(), shader.get());
        line = std::make_unique<GlPrim2DLine>(scoped.GetGl(), shader.get());
        prim->Setup();
        tri->Setup();
        line->Setup();
        textures.Setup();
    }

    // Runs after a failed SetUp too. The batches are created together, so checking prim answers
    // for tri and line. They are released before the shader, whose raw pointer they were given.
    void TearDown() override
    {
        textures.DestroyAllTextures();
        if (prim != nullptr)
        {
            prim->Teardown();
            tri->Teardown();
            line->Teardown();
        }
        prim.reset();
        tri.reset();
        line.reset();
        shader.reset();
    }

    Texture* MakeFourTexelTexture()
    {
        Texture* texture = textures.CreateDynamicTexture(2, 2);
        texture->SetDynamicTextureResetCallback(&fourTexels);
        // Registering the callback is followed by a direct call, so the texels are there before
        // the first draw. The caller releases the texture.
        fourTexels.OnDynamicTextureReset(texture);
        return texture;
    }

    RenderedImage DrawFrame(const std::function<void()>& draw) { return scoped.DrawFrame(draw); }

    OutputCapture output;
    PoolRegistryScope pools;
    ScopedGlDevice scoped;
    GlTextureSystem textures{scoped.GetGl()};
    FourTexels fourTexels;
    int32_t width = 0;
    int32_t height = 0;
    std::unique_ptr<GlTestBatchShader> shader;
    std::unique_ptr<GlPrim2D> prim;
    std::unique_ptr<GlPrim2DTri> tri;
    std::unique_ptr<GlPrim2DLine> line;
};

TEST_F(GlPrim2DTest, AQuadCoversExactlyItsPixelsInItsColour)
{
    const RenderedImage image = DrawFrame([&] {
        prim->StartRendering(ShaderId::Prim2DBrushStateNormal, Rect(0, 0, width, height), nullptr);
        prim->RenderRect(Rect(0, 0, 10, 10), kOpaqueRed);
        prim->RenderRect(Rect(20, 30, 23, 31), Color(0.0f, 0.0f, 1.0f, 1.0f));
        prim->StopRendering();
    });
    const std::vector<Point> lit = LitPixels(image);
    // 10 by 10 plus 3 by 1 pixels. Right and bottom edges are exclusive, so the second quad covers
    // columns 20 to 22 of row 30. With the count exact and each lit pixel inside one of the two
    // areas, no pixel of either can be missing.
    ASSERT_EQ(lit.size(), 103u);
    for (const Point& pixel : lit)
    {
        if (pixel.y >= 30)
        {
            EXPECT_EQ(pixel.y, 30);
            EXPECT_TRUE(pixel.x >= 20 && pixel.x < 23) << pixel.x;
            EXPECT_EQ(image.RgbAt(pixel.x, pixel.y), 0x0000FFu);
            continue;
        }
        EXPECT_TRUE(pixel.x < 10 && pixel.y < 10) << pixel.x << ", " << pixel.y;
        EXPECT_EQ(image.RgbAt(pixel.x, pixel.y), 0xFF0000u);
    }
    EXPECT_TRUE(output.IsClean()) << (output.Asserts().empty() ? "" : output.Asserts().front());
}

TEST_F(GlPrim2DTest, ATexturedQuadShowsItsFourTexels)
{
    Texture* texture = MakeFourTexelTexture();
    const RenderedImage image = DrawFrame([&] {
        prim->StartRendering(ShaderId::Prim2DBrushStateNormal, Rect(0, 0, width, height), texture);
        prim->RenderRect(Rect(0, 0, width, height), kOpaqueWhite);
        prim->StopRendering();
    });
    // Samples the middle of each quarter. There the coordinate is 0.25 or 0.75, the centre of a
    // texel in a texture two wide, so filtering between neighbours has the least effect on the
    // colour.
    EXPECT_EQ(image.RgbAt(width / 4, height / 4), 0xFF0000u);
    EXPECT_EQ(image.RgbAt(3 * width / 4, height / 4), 0x00FF00u);
    EXPECT_EQ(image.RgbAt(width / 4, 3 * height / 4), 0x0000FFu);
    EXPECT_EQ(image.RgbAt(3 * width / 4, 3 * height / 4), 0xFFFF00u);
    textures.ReleaseTexture(texture);
    EXPECT_TRUE(output.IsClean()) << (output.Asserts().empty() ? "" : output.Asserts().front());
}

TEST_F(GlPrim2DTest, ATrianglePairsItsStoredCornersWithTheCoordinatesAsGiven)
{
    Texture* texture = MakeFourTexelTexture();
    // Stored as (third, first, second): the corner (0, 48) takes the first coordinate, (0, 0) the
    // second and (64, 0) the third.
    const Uv uvs[3] = {Uv(0.1f, 0.1f), Uv(0.9f, 0.1f), Uv(0.1f, 0.9f)};
    const RenderedImage image = DrawFrame([&] {
        tri->StartRendering(texture);
        tri->RenderTri(Point(0, 0), Point(width, 0), Point(0, height), kOpaqueWhite, uvs);
        tri->StopRendering();
    });
    // The probes sit a few pixels inside the corners, where the coordinates are still close to the
    // corner's own 0.1 or 0.9 and so on the near side of the texel border at 0.5.
    EXPECT_EQ(image.RgbAt(1, height - 3), 0xFF0000u);
    EXPECT_EQ(image.RgbAt(1, 1), 0x00FF00u);
    EXPECT_EQ(image.RgbAt(width - 4, 1), 0x0000FFu);
    // Beyond the diagonal nothing is drawn.
    EXPECT_EQ(image.RgbAt(width - 2, height - 2), 0u);
    textures.ReleaseTexture(texture);
    EXPECT_TRUE(output.IsClean()) << (output.Asserts().empty() ? "" : output.Asserts().front());
}

TEST_F(GlPrim2DTest, APolylineOfWidthThreeIsThreePixelsThick)
{
    const RenderedImage image = DrawFrame([&] {
        line->StartRendering(3.0f);
        Prim2DLine::Points points;
        // Points on pixel centres make the coverage exact: 10.5 plus and minus 1.5 runs from 9 to
        // 12, which is rows 9, 10 and 11.
        points.PushBack(Vector2(10.5f, 10.5f));
        points.PushBack(Vector2(50.5f, 10.5f));
        points.PushBack(Vector2(50.5f, 40.5f));
        line->Draw(points, kOpaqueRed);
        // A polyline of one point has no segment and must draw nothing, not even a dot.
        Prim2DLine::Points single;
        single.PushBack(Vector2(5.0f, 40.0f));
        line->Draw(single, kOpaqueRed);
        line->StopRendering();
    });
    int32_t thickness = 0;
    // Column 30 crosses just the level segment, and row 25 further down just the upright one, so
    // each count is the thickness of a single segment.
    for (int32_t y = 0; y < height; ++y)
        thickness += image.RgbAt(30, y) == 0xFF0000u ? 1 : 0;
    EXPECT_EQ(thickness, 3);
    EXPECT_EQ(image.RgbAt(30, 9), 0xFF0000u);
    EXPECT_EQ(image.RgbAt(30, 11), 0xFF0000u);
    thickness = 0;
    for (int32_t x = 0; x < width; ++x)
        thickness += image.RgbAt(x, 25) == 0xFF0000u ? 1 : 0;
    EXPECT_EQ(thickness, 3);
    EXPECT_EQ(image.RgbAt(5, 40), 0u);
    EXPECT_TRUE(output.IsClean()) << (output.Asserts().empty() ? "" : output.Asserts().front());
}

TEST_F(GlPrim2DTest, The601stQuadWarnsOnceAndEveryQuadIsDrawn)
{
    const RenderedImage image = DrawFrame([&] {
        prim->StartRendering(ShaderId::Prim2DBrushStateNormal, Rect(0, 0, width, height), nullptr);
        for (int32_t i = 0; i < 1300; ++i)
        {
            // Gives each quad a pixel of its own, left to right and then down, so the number of
            // lit pixels equals the number of quads that were drawn.
            const int32_t x = i % width;
            const int32_t y = i / width;
            prim->RenderRect(Rect(x, y, x + 1, y + 1), kOpaqueWhite);
        }
        prim->StopRendering();
    });
    EXPECT_EQ(LitPixels(image).size(), 1300u);
    const std::vector<std::string> lines = output.PrintedLines();
    // 1300 quads fill a batch of 600 twice, so there are two early flushes, yet the warning may
    // appear once. The remaining 100 go out at StopRendering, which makes the three starts checked
    // below.
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "*** Warning: Prim2D has run out of cache space. Prematurely flushing. Increase "
                         "MaxFillAreaCount. ***"),
              1);
    // Three batches of at most 600 quads, each behind the last in the rings until they are full.
    EXPECT_EQ(shader->startCount, 3);
    EXPECT_TRUE(output.IsClean()) << (output.Asserts().empty() ? "" : output.Asserts().front());
}
}
