// The painter drawing shipped brushes and fonts through the shipped effects on the OpenGL device.
#include "Core/Render/Brush/Brush.h"
#include "Core/Render/Brush/BrushSystem.h"
#include "Core/Render/Font/FontSystem.h"
#include "Core/Render/Paint/Painter.h"
#include "Support/FenWorldPackage.h"
#include "Support/RenderedImage.h"
#include "Support/ScopedGlPrim2D.h"
#include "Support/ScopedGlShaders.h"
#include "Support/ShippedPainterShaders.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
// Gives each test a real device with the shipped shaders, fonts and brushes. Setting up goes from
// the device to what is built on it, and TearDown goes back in the reverse order.
class PainterRenderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(shaders.IsCreated());
        SetupShippedPainterShaders(shaders);
        shaders.scoped.Device().GetBackBufferSize(width, height);
        gl = std::make_unique<ScopedGlPrim2D>(shaders);
        // The global is set before fonts.Setup and cleared only after fonts.Teardown, so it is
        // valid during both.
        g_fontSystem = &fonts;
        fonts.Setup();
        brushes.Setup();
    }

    void TearDown() override
    {
        brushes.Teardown();
        // TearDown also runs when the assertion in SetUp has failed, and then the fonts were never
        // set up.
        if (fonts.IsSetup())
            fonts.Teardown();
        g_fontSystem = nullptr;
        gl.reset();
    }

    template <typename Paint>
    RenderedImage DrawFrame(Paint paint)
    {
        // Items have to be painted between StartPainting and StopPainting. Nothing here calls
        // Flush, so whatever is queued must have been drawn by the time StopPainting returns and
        // the pixels are read back.
        shaders.BeginFrame();
        painter->StartPainting(Rect(0, 0, width, height));
        paint();
        painter->StopPainting();
        return shaders.ReadBack();
    }

    ScopedGlShaders shaders;
    int32_t width = 0;
    int32_t height = 0;
    std::unique_ptr<ScopedGlPrim2D> gl;
    FontSystem fonts;
    BrushSystem brushes;
    std::unique_ptr<Painter> painter = std::make_unique<Painter>();
};

TEST_F(PainterRenderTest, AShippedButtonPaintedStretchedMatchesTheReference)
{
    Brush* button = brushes.FindBrush("FrontEnd_Button", "PainterRenderTest");
    ASSERT_NE(button, nullptr);
    const RenderedImage image = DrawFrame([&] {
        painter->PaintBrush(PaintBrush(Rect(4, 8, 60, 40), Color(1.0f, 1.0f, 1.0f, 1.0f), button,
                                       static_cast<int32_t>(BrushState::Normal), 1.0f,
                                       static_cast<int32_t>(BrushRenderMode::Stretched)));
    });
    const RenderedImage reference = RenderedImage::LoadBmp(std::string(TestPaths::SourceDir()) +
                                                           "/Tests/Core/Render/Brush/Fixtures/StretchedButton.bmp");
    // An image that failed to load has no pixels; stopping here tells that apart from a drawing
    // that differs.
    ASSERT_FALSE(reference.pixels.empty());
    EXPECT_EQ("", image.Differences(reference));
    // The streamed text is evaluated only when the check fails, so element 0 exists whenever it is
    // read.
    EXPECT_TRUE(shaders.capture.Asserts().empty()) << shaders.capture.Asserts()[0];
    EXPECT_TRUE(shaders.capture.Errors().empty()) << shaders.capture.Errors()[0];
}

TEST_F(PainterRenderTest, APaintedTextInTheDebugFontLightsPixelsOnlyInsideItsLayoutBox)
{
    Font* font = fonts.FindFont("Debug");
    ASSERT_NE(font, nullptr);
    const FontRect box(10.0f, 12.0f, 54.0f, 30.0f);
    const RenderedImage image =
        DrawFrame([&] { painter->PaintText(font, "Hi?", 1.0f, box, FontStyle(FontAlignment::Center)); });
    int32_t litCount = 0;
    for (int32_t y = 0; y < image.size.height; ++y)
    {
        for (int32_t x = 0; x < image.size.width; ++x)
        {
            if (image.RgbAt(x, y) == 0)
                continue;
            ++litCount;
            // Right and bottom are exclusive: with this box the last column allowed is 53 and the
            // last row 29.
            EXPECT_TRUE(x >= box.left && x < box.right && y >= box.top && y < box.bottom) << x << ", " << y;
        }
    }
    // "H", "i" and "?" of the debug font's 5 x 7 drawings.
    EXPECT_EQ(litCount, 35);
    EXPECT_TRUE(shaders.capture.Asserts().empty()) << shaders.capture.Asserts()[0];
    EXPECT_TRUE(shaders.capture.Errors().empty()) << shaders.capture.Errors()[0];
}
} // namespace
