/*
 * Checks how the 2D batchers collect shapes and when they pass them on. A test opens a run with
 * StartRendering, adds shapes and closes with StopRendering, while the recording classes keep the
 * flushed batches and bound textures in vectors for comparison. A flush comes from a full cache, a
 * changed texture, an explicit Flush or the end of a run. Batch counts are checked with ASSERT
 * before a batch is indexed, since a missing one would be read out of bounds. The last test reads
 * effect files from the data folder instead.
 */
#include "Core/Render/Prim/Prim2D.h"

#include "Core/Math/MathLib.h"
#include "Core/Render/Prim/Prim2DLine.h"
#include "Core/Render/Prim/Prim2DTri.h"
#include "Core/Render/Shader/ShaderEffectFile.h"
#include "Support/FakeTextureSystem.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingPrim2D.h"
#include "Support/RecordingPrim2DLine.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
using RecordingPrim2DTri = RecordingBatch<Prim2DTri>;

const char* const kPrim2DCacheWarning =
    "*** Warning: Prim2D has run out of cache space. Prematurely flushing. Increase MaxFillAreaCount. ***";

int32_t Prim2DCountPrintedLines(const OutputCapture& output, const std::string& line)
{
    const std::vector<std::string> lines = output.PrintedLines();
    return int32_t(std::count(lines.begin(), lines.end(), line));
}

std::vector<Point> Prim2DFillAreaCorners(const Prim2DFillArea& area)
{
    return {area.corners[0], area.corners[1], area.corners[2], area.corners[3]};
}

// Members are built from top to bottom and destroyed in reverse, so output is listening before
// textures is created and until after it is gone.
class Prim2DTest : public ::testing::Test
{
protected:
    OutputCapture output;
    FakeTextureSystem textures;
    const Color white{1.0f, 1.0f, 1.0f, 1.0f};
};

// The cache takes 600 quads. Quad i = 600 finds it full, so quads 0 to 599 go out as one batch and
// the new quad becomes the first entry of the emptied cache, at x = 600.
TEST_F(Prim2DTest, The601stQuadWarnsOnceFlushesTheFirst600AndStartsANewCache)
{
    RecordingPrim2D prim;
    prim.StartRendering(ShaderId::Prim2DBrushStateNormal, Rect(0, 0, 100, 100), nullptr);
    for (int32_t i = 0; i < 601; ++i)
        prim.RenderRect(Rect(i, 0, i + 1, 1), white);
    ASSERT_EQ(prim.batches.size(), 1u);
    EXPECT_EQ(prim.batches[0].size(), 600u);
    EXPECT_EQ(prim.GetCache().Count(), 1);
    EXPECT_EQ(prim.GetCache()[0].corners[0], Point(600, 0));
    EXPECT_EQ(Prim2DCountPrintedLines(output, kPrim2DCacheWarning), 1);

    // A later overflow in the same run flushes without a word.
    for (int32_t i = 0; i < 700; ++i)
        prim.RenderRect(Rect(0, 0, 1, 1), white);
    // One quad was waiting and 700 more came in: 599 fill the cache, the next one flushes it, and
    // 101 are left for this stop to draw as the third batch.
    prim.StopRendering();
    prim.StartRendering(ShaderId::Prim2DBrushStatePressed, Rect(0, 0, 1, 1), nullptr);
    for (int32_t i = 0; i < 601; ++i)
        prim.RenderRect(Rect(0, 0, 1, 1), white);
    prim.StopRendering();
    // The second run adds batches of 600 and 1, making five. The count stays at 1 because the
    // batcher remembers across runs that it has warned.
    EXPECT_EQ(Prim2DCountPrintedLines(output, kPrim2DCacheWarning), 1);
    EXPECT_EQ(prim.batches.size(), 5u);
    EXPECT_EQ(prim.batchShaders.back(), ShaderId::Prim2DBrushStatePressed);
    EXPECT_TRUE(output.IsClean());
}

// A batch is drawn with one texture, so a pending quad has to go out before another texture is
// bound, or it would show the wrong image.
TEST_F(Prim2DTest, SetTextureFlushesOnlyWhenTheTextureChanges)
{
    Texture* first = textures.CreateDynamicTexture(2, 2);
    Texture* second = textures.CreateDynamicTexture(2, 2);
    RecordingPrim2D prim;
    prim.StartRendering(ShaderId::Prim2DBrushStateNormal, Rect(0, 0, 10, 10), first);
    prim.RenderRect(Rect(0, 0, 1, 1), white);
    prim.SetTexture(first);
    EXPECT_TRUE(prim.batches.empty());
    EXPECT_EQ(prim.boundTextures, (std::vector<Texture*>{first}));

    prim.SetTexture(second);
    ASSERT_EQ(prim.batches.size(), 1u);
    prim.RenderRect(Rect(0, 0, 1, 1), white);
    prim.SetTexture(nullptr);
    EXPECT_EQ(prim.batches.size(), 2u);
    // None while none is active still binds again, with an empty cache nothing is drawn.
    prim.SetTexture(nullptr);
    EXPECT_EQ(prim.boundTextures, (std::vector<Texture*>{first, second, nullptr, nullptr}));
    EXPECT_EQ(prim.batches.size(), 2u);

    // Just a distinct non-null address for the recorder to note. There is no DeviceTexture behind
    // it, so it must not be dereferenced.
    DeviceTexture* target = reinterpret_cast<DeviceTexture*>(&prim);
    prim.SetTexture(first);
    prim.RenderRect(Rect(0, 0, 1, 1), white);
    prim.SetDeviceTexture(target);
    EXPECT_EQ(prim.batches.size(), 3u);
    EXPECT_EQ(prim.GetActiveTexture(), nullptr);
    EXPECT_EQ(prim.boundDeviceTextures, (std::vector<DeviceTexture*>{target}));
    prim.StopRendering();
    textures.ReleaseTexture(first);
    textures.ReleaseTexture(second);
    EXPECT_TRUE(output.IsClean());
}

TEST_F(Prim2DTest, StoppingWithAnEmptyCacheUnbindsTheTextureAndAllowsANewStart)
{
    Texture* texture = textures.CreateDynamicTexture(2, 2);
    RecordingPrim2D prim;
    prim.StartRendering(ShaderId::Prim2DBrushStateFocused, Rect(1, 2, 3, 4), texture);
    EXPECT_EQ(prim.GetArea(), Rect(1, 2, 3, 4));
    prim.StopRendering();
    EXPECT_EQ(prim.GetActiveTexture(), nullptr);
    EXPECT_EQ(prim.GetActiveShader(), ShaderId::Invalid);
    EXPECT_EQ(prim.boundTextures, (std::vector<Texture*>{texture, nullptr}));
    EXPECT_TRUE(prim.batches.empty());
    prim.StartRendering(ShaderId::Prim2DBrushStateDisabled, Rect(0, 0, 1, 1), nullptr);
    prim.StopRendering();
    // Checked at this point because the stray StopRendering below produces reports on purpose.
    EXPECT_TRUE(output.IsClean());

    // Misuse is reported and leaves the batcher usable.
    prim.StopRendering();
    EXPECT_EQ(output.Asserts(), (std::vector<std::string>{"isRendering", "activeShader != NULL", "isRendering"}));
    textures.ReleaseTexture(texture);
}

// Starting without a shader is reported but not refused: the quad is still accepted, and Flush
// then discards it. The reports are compared before StopRendering so that they come from start,
// draw and flush alone.
TEST_F(Prim2DTest, AFlushWithoutAShaderEmptiesTheCacheWithoutDrawing)
{
    RecordingPrim2D prim;
    prim.StartRendering(ShaderId::Invalid, Rect(0, 0, 1, 1), nullptr);
    prim.RenderRect(Rect(0, 0, 1, 1), white);
    prim.Flush();
    EXPECT_EQ(prim.GetCache().Count(), 0);
    EXPECT_TRUE(prim.batches.empty());
    EXPECT_EQ(output.Asserts(),
              (std::vector<std::string>{"IsIndexValid(i)", "activeShader != NULL", "activeShader != NULL"}));
    prim.StopRendering();
}

TEST_F(Prim2DTest, RectanglesAndTheirRotationsRoundToWholePixels)
{
    RecordingPrim2D prim;
    prim.StartRendering(ShaderId::Prim2DBrushStateNormal, Rect(0, 0, 100, 100), nullptr);
    const UvRect uv(0.25f, 0.5f, 0.75f, 1.0f);
    prim.RenderRect(Rect(0, 0, 10, 10), white);
    prim.RenderRotatedRect(Rect(0, 0, 10, 10), uv, white, 0.0f);
    // About the centre (5, 5), corner (0, 0) has the offset (-5, -5). The quarter turn makes that
    // (5, -5), which gives (10, 0).
    prim.RenderRotatedRect(Rect(0, 0, 10, 10), uv, white, kHalfPi);
    // A 3 x 3 square's centre truncates to (1, 1); a small angle rounds back to the same pixels.
    prim.RenderRotatedRect(Rect(0, 0, 3, 3), uv, white, 0.01f);
    // Half of the width 3 truncates to 1, so the centre is -3 + 1 = -2. Corner -3, at offset -1,
    // lands on -1, and corner 0, at offset 2, lands on -4.
    prim.RenderRotatedRect(Rect(-3, -3, 0, 0), uv, white, kPi);
    prim.StopRendering();
    ASSERT_EQ(prim.batches.size(), 1u);
    const std::vector<Prim2DFillArea>& areas = prim.batches[0];
    const std::vector<Point> square = {Point(0, 0), Point(10, 0), Point(10, 10), Point(0, 10)};
    EXPECT_EQ(Prim2DFillAreaCorners(areas[0]), square);
    EXPECT_EQ(areas[0].texRect.rightU, 1.0f);
    EXPECT_EQ(Prim2DFillAreaCorners(areas[1]), square);
    EXPECT_EQ(areas[1].texRect.leftU, 0.25f);
    // A quarter turn clockwise on screen: each corner takes the place of the one before it.
    EXPECT_EQ(Prim2DFillAreaCorners(areas[2]),
              (std::vector<Point>{Point(10, 0), Point(10, 10), Point(0, 10), Point(0, 0)}));
    EXPECT_EQ(Prim2DFillAreaCorners(areas[3]),
              (std::vector<Point>{Point(0, 0), Point(3, 0), Point(3, 3), Point(0, 3)}));
    // Centre (-2, -2) by truncation toward zero: half a turn lands one pixel off the original.
    EXPECT_EQ(Prim2DFillAreaCorners(areas[4]),
              (std::vector<Point>{Point(-1, -1), Point(-4, -1), Point(-4, -4), Point(-1, -4)}));
}

// The third point is stored first: (1, 2), (3, 4), (5, 6) become (5, 6), (1, 2), (3, 4). Entry 1
// of uvs is still the second coordinate passed in.
TEST_F(Prim2DTest, TrianglesKeepTheirStoredPointOrderAndRoundTheirCoordinates)
{
    RecordingPrim2DTri prim;
    prim.StartRendering(nullptr);
    EXPECT_EQ(prim.GetActiveShader(), ShaderId::Prim2DTri);
    const Uv uvs[3] = {Uv(0, 0), Uv(1, 0), Uv(0, 1)};
    prim.RenderTri(Point(1, 2), Point(3, 4), Point(5, 6), white, uvs);
    // These values sit on the rounding edges. Halves go up, so 0.5 becomes 1, -0.5 becomes 0 and
    // 2.5 becomes 3, while 7.49 drops to 7.
    const Vector2 points[3] = {Vector2(0.4f, 0.5f), Vector2(9.6f, -0.5f), Vector2(2.5f, 7.49f)};
    prim.RenderTriangle(points, uvs, white);
    // The centroid is (6 / 3, 6 / 3) = (2, 2). Half a turn maps (x, y) to (4 - x, 4 - y), so (0,
    // 6) lands on (4, -2).
    const Vector2 flat[3] = {Vector2(0, 0), Vector2(6, 0), Vector2(0, 6)};
    prim.RenderRotatedTriangle(flat, uvs, white, kPi);
    prim.StopRendering();
    ASSERT_EQ(prim.batches.size(), 1u);
    const std::vector<Prim2DTriangle>& triangles = prim.batches[0];
    EXPECT_EQ(triangles[0].points[0], Point(5, 6));
    EXPECT_EQ(triangles[0].points[1], Point(1, 2));
    EXPECT_EQ(triangles[0].points[2], Point(3, 4));
    EXPECT_EQ(triangles[0].uvs[1].u, 1.0f);
    EXPECT_EQ(triangles[1].points[0], Point(3, 7));
    EXPECT_EQ(triangles[1].points[1], Point(0, 1));
    EXPECT_EQ(triangles[1].points[2], Point(10, 0));
    // Half a turn about the centroid (2, 2).
    EXPECT_EQ(triangles[2].points[0], Point(4, -2));
    EXPECT_EQ(triangles[2].points[1], Point(4, 4));
    EXPECT_EQ(triangles[2].points[2], Point(-2, 4));

    prim.StartRendering(nullptr);
    for (int32_t i = 0; i < 1201; ++i)
        prim.RenderTri(Point(0, 0), Point(1, 0), Point(0, 1), white, uvs);
    prim.StopRendering();
    EXPECT_EQ(Prim2DCountPrintedLines(output,
                                      "*** Warning: Prim2DTri has run out of cache space. Prematurely flushing. "
                                      "Increase MaxFillAreaCount. ***"),
              1);
    EXPECT_EQ(prim.batches.size(), 4u);
    EXPECT_TRUE(output.IsClean());
}

TEST_F(Prim2DTest, LineRectanglesAreClosedPolylinesAndAWidthChangeRestarts)
{
    RecordingPrim2DLine line;
    line.StartRendering(2.0f);
    line.RenderRect(Rect(1, 2, 5, 8), white);
    // The width already in use leaves the run open. Only the change to 3 ends it and begins
    // another, since the width is given at Begin.
    line.SetLineWidth(2.0f);
    line.SetLineWidth(3.0f);
    line.StopRendering();
    EXPECT_EQ(line.calls, (std::vector<std::string>{"Begin 2", "End", "Begin 3", "End"}));
    ASSERT_EQ(line.drawn.size(), 1u);
    const std::vector<Vector2>& points = line.drawn[0];
    // The four corners and then the first again: (1, 2), (5, 2), (5, 8), (1, 8), (1, 2). Without
    // the fifth point the left edge would be missing.
    ASSERT_EQ(points.size(), 5u);
    EXPECT_EQ(points[0].x, 1.0f);
    EXPECT_EQ(points[1].x, 5.0f);
    EXPECT_EQ(points[2].y, 8.0f);
    EXPECT_EQ(points[3].x, 1.0f);
    EXPECT_EQ(points[4].y, 2.0f);
    EXPECT_TRUE(output.IsClean());
}

TEST(Prim2DEffectsTest, TheShippedBatchEffectsReadWithOneTexturedTechnique)
{
    for (ShaderId id :
         {ShaderId::Prim2DBrushStateNormal, ShaderId::Prim2DBrushStateDisabled, ShaderId::Prim2DBrushStatePressed,
          ShaderId::Prim2DBrushStateCursorOver, ShaderId::Prim2DBrushStateFocused, ShaderId::Prim2DTri})
    {
        std::ifstream in(std::string(TestPaths::DataDir()) + "/Shader/" + ToString(id) + ".fxo", std::ios::binary);
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ShaderEffectFile file;
        ASSERT_TRUE(file.Read(text.data(), text.size())) << ToString(id) << ": " << file.GetError();
        ASSERT_EQ(file.GetTechniqueNames(), std::vector<std::string>{"Render"}) << ToString(id);
        EXPECT_NE(file.GetTechniques()[0].fragmentSource.find("texture(DiffuseTexture, texCoord) * color"),
                  std::string::npos)
            << ToString(id);
    }
}
}
