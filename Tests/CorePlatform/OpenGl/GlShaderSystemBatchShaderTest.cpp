// The 2D batches drawing through the shader system with the shipped effects.
#include "CorePlatform/OpenGl/GlShaderSystemBatchShader.h"

#include "Core/Math/Point.h"
#include "Core/Math/Rect.h"
#include "CorePlatform/OpenGl/GlPrim2D.h"
#include "Support/ScopedGlShaders.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Draws a 10 x 10 red square in the top left corner and returns the finished frame. The batch
// spans the whole back buffer, so rectangle units are pixels. StopRendering ends the batch before
// the pixels are read.
RenderedImage DrawRedSquare(ScopedGlShaders& shaders, GlPrim2D& prim)
{
    int32_t width = 0;
    int32_t height = 0;
    shaders.scoped.Device().GetBackBufferSize(width, height);
    shaders.BeginFrame();
    prim.StartRendering(ShaderId::Prim2DBrushStateNormal, Rect(0, 0, width, height), nullptr);
    prim.RenderRect(Rect(0, 0, 10, 10), Color(1.0f, 0.0f, 0.0f, 1.0f));
    prim.StopRendering();
    return shaders.ReadBack();
}
}

TEST(GlShaderSystemBatchShaderTest, AQuadDrawsInItsColourThroughTheShippedEffectOnceTheShaderSystemIsSetUp)
{
    ScopedGlShaders shaders;
    ASSERT_TRUE(shaders.IsCreated());
    // The effect has to be on disk before Setup, which builds the shader from it.
    ASSERT_TRUE(shaders.WriteShippedEffect(ShaderId::Prim2DBrushStateNormal));
    GlShaderSystemBatchShader batchShader(*shaders.system);
    GlPrim2D prim(shaders.scoped.GetGl(), &batchShader);
    prim.Setup();

    // Before the shader system is set up there is nothing to draw with, and nothing is drawn.
    RenderedImage image = DrawRedSquare(shaders, prim);
    EXPECT_EQ(ScopedGlShaders::PixelAt(image, 5, 5), "0 0 0 255");

    // Its set-up makes the normal brush state's shader.
    shaders.system->Setup();
    // The same batch shader and prim, both made before Setup, now draw. The shader must therefore
    // be looked up when drawing, not kept from construction.
    image = DrawRedSquare(shaders, prim);
    // The right and bottom edges are exclusive: a square from 0 to 10 covers pixels 0 to 9, so (9,
    // 9) is red and (10, 10) stays black.
    for (const Point& at : {Point(0, 0), Point(9, 9), Point(5, 5)})
        EXPECT_EQ(ScopedGlShaders::PixelAt(image, at.x, at.y), "255 0 0 255") << at.x << ", " << at.y;
    for (const Point& at : {Point(10, 10), Point(10, 0), Point(0, 10), Point(30, 30)})
        EXPECT_EQ(ScopedGlShaders::PixelAt(image, at.x, at.y), "0 0 0 255") << at.x << ", " << at.y;
    prim.Teardown();
    // The streamed message is evaluated only when the check fails, so element 0 is not read from
    // an empty list.
    EXPECT_TRUE(shaders.capture.Asserts().empty()) << shaders.capture.Asserts()[0];
    EXPECT_TRUE(shaders.capture.Errors().empty()) << shaders.capture.Errors()[0];
}

TEST(GlShaderSystemBatchShaderTest, AQuadDrawsInItsColourWithEveryShippedShaderMade)
{
    ScopedGlShaders shaders;
    ASSERT_TRUE(shaders.IsCreated());
    // Here the quad's shader is one among many, and the batch must still start the right one.
    shaders.SetupWithEveryShippedShader();
    GlShaderSystemBatchShader batchShader(*shaders.system);
    GlPrim2D prim(shaders.scoped.GetGl(), &batchShader);
    prim.Setup();
    const RenderedImage image = DrawRedSquare(shaders, prim);
    EXPECT_EQ(ScopedGlShaders::PixelAt(image, 5, 5), "255 0 0 255");
    EXPECT_EQ(ScopedGlShaders::PixelAt(image, 30, 30), "0 0 0 255");
    prim.Teardown();
}
