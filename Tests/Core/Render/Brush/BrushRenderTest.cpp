// Shipped brushes and brush animation frames drawn by the OpenGL device and read back from the screen.
#include "Core/Render/Brush/Brush.h"
#include "Core/Render/Brush/BrushAnimation.h"
#include "Core/Render/Brush/BrushAnimationSystem.h"
#include "Core/Render/Brush/BrushSystem.h"
#include "CorePlatform/OpenGl/GlPrim2D.h"
#include "CorePlatform/OpenGl/GlTextureSystem.h"
#include "Support/GlTestBatchShader.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/RenderedImage.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedGlDevice.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
// Runs the whole drawing path on a real device: the shipped data is loaded, one brush is drawn
// into a frame, and the frame read back is compared with a stored picture. SetUp builds the chain
// from device to brush systems, and TearDown takes it apart from the other end.
class BrushRenderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scoped.IsCreated());
        scoped.Device().GetBackBufferSize(width, height);
        shader = std::make_unique<GlTestBatchShader>(width, height);
        prim = std::make_unique<GlPrim2D>(scoped.GetGl(), shader.get());
        prim->Setup();
        textures.Setup();
        previousTextureSystem = g_textureSystem;
        g_textureSystem = &textures;
        // The scoped folder starts with a provider of its own, which has to go before the shipped
        // folder takes its place. Both come before the two Setup calls below, which load from
        // whatever the data system then serves.
        data.GetDataSystem().TeardownProvider();
        data.GetDataSystem().SetupFileSystem(TestPaths::DataDir());
        brushes.Setup();
        animations.Setup();
    }

    void TearDown() override
    {
        // Animations and brushes go first, while the texture system they were set up with is still
        // installed and its textures still exist.
        animations.Teardown();
        brushes.Teardown();
        g_textureSystem = previousTextureSystem;
        textures.DestroyAllTextures();
        // TearDown also runs after a failed assertion in SetUp, when the primitive drawer may
        // never have been made.
        if (prim != nullptr)
            prim->Teardown();
        prim.reset();
        shader.reset();
    }

    RenderedImage DrawBrush(const char* id, BrushRenderMode mode, const Rect& target)
    {
        Brush* brush = brushes.FindBrush(id, "BrushRenderTest");
        // Only an expectation, since a function that returns a picture can't use ASSERT. A null
        // brush goes on to the overload below, which then gives back a frame with nothing drawn in
        // it.
        EXPECT_NE(nullptr, brush) << id;
        return DrawBrush(brush, mode, target);
    }

    RenderedImage DrawBrush(Brush* brush, BrushRenderMode mode, const Rect& target)
    {
        return scoped.DrawFrame([&] {
            if (brush == nullptr)
                return;
            prim->StartRendering(ShaderId::Prim2DBrushStateNormal, Rect(0, 0, width, height), nullptr);
            BrushRenderParams params;
            params.prim2D = prim.get();
            params.rect = target;
            params.mode = mode;
            brush->Render(params);
            prim->StopRendering();
        });
    }

    // The picture matches the fixture of the name pixel for pixel, drawn without a report.
    void ExpectMatchesFixture(const RenderedImage& image, const char* fixture)
    {
        const RenderedImage reference = RenderedImage::LoadBmp(std::string(TestPaths::SourceDir()) +
                                                               "/Tests/Core/Render/Brush/Fixtures/" + fixture);
        // A fixture that could not be loaded has no pixels and stops the check here, under its
        // file name.
        ASSERT_FALSE(reference.pixels.empty()) << fixture;
        EXPECT_EQ("", image.Differences(reference));
        EXPECT_TRUE(output.IsClean()) << (output.Errors().empty() ? "" : output.Errors().front())
                                      << (output.Asserts().empty() ? "" : output.Asserts().front());
    }

    // Declared first, so it already listens while the other members are built and set up; a report
    // from loading fails the picture check as well.
    OutputCapture output;
    PoolRegistryScope pools;
    ScopedDataFolder data;
    ScopedGlDevice scoped;
    // Built from the device's GL interface, so it must stay below the device in this list.
    GlTextureSystem textures{scoped.GetGl()};
    TextureSystem* previousTextureSystem = nullptr;
    BrushSystem brushes;
    BrushAnimationSystem animations;
    int32_t width = 0;
    int32_t height = 0;
    std::unique_ptr<GlTestBatchShader> shader;
    std::unique_ptr<GlPrim2D> prim;
};
}

TEST_F(BrushRenderTest, AShippedButtonStretchedKeepsItsRimAndMatchesTheReference)
{
    // The target is 56 pixels wide and 32 high (60 - 4 by 40 - 8).
    const RenderedImage image = DrawBrush("FrontEnd_Button", BrushRenderMode::Stretched, Rect(4, 8, 60, 40));
    ExpectMatchesFixture(image, "StretchedButton.bmp");
}

// 0.575 s into the spinner is its eleventh frame: the second loop's second cell, found by the
// walk down the atlas's first column.
TEST_F(BrushRenderTest, TheShippedSpinnerAfterALoopAndAFrameShowsItsSecondCell)
{
    BrushAnimation* spinner = animations.FindBrushAnimation("LoadingSpinner", "BrushRenderTest");
    ASSERT_NE(nullptr, spinner);
    Brush* frame = spinner->GetFrameBrush(0.575f, 0, false);
    ASSERT_NE(nullptr, frame);
    const RenderedImage image = DrawBrush(frame, BrushRenderMode::Centered, Rect(24, 16, 40, 32));
    ExpectMatchesFixture(image, "SpinnerSecondFrame.bmp");
}
