// A half-swept cooldown overlay drawn by the OpenGL device through the painter, its texture loaded
// by the overlay's render data, compared with a kept reference picture.
#include "Core/Render/Brush/BrushSystem.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Render/Prim/Prim2D.h"
#include "Core/Render/Prim/Prim2DTri.h"
#include "Core/Render/Texture/TextureSystem.h"
#include "Core/Window/WindowRenderContext.h"
#include "CorePlatform/OpenGl/GlPrim2D.h"
#include "CorePlatform/OpenGl/GlPrim2DTri.h"
#include "CorePlatform/OpenGl/GlTextureSystem.h"
#include "Game/UserInterface/CooldownOverlay.h"
#include "Game/UserInterface/CooldownOverlayRenderData.h"
#include "Game/UserInterface/CooldownOverlayRenderParams.h"
#include "Support/GlTestBatchShader.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/RenderedImage.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedGlDevice.h"
#include "Support/TestPaths.h"
#include "Support/TextureFileBytes.h"
#include "Support/WholeAreaLayout.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

TEST(CooldownOverlayPictureTest, AHalfSweptOverlayCoversTheLeftHalfOfItsArea)
{
    // Declared first and so destroyed last, after the device and everything that was made with it.
    PoolRegistryScope pools;
    ScopedGlDevice device;
    // Stops the test here when there is no device, since everything below makes OpenGL calls.
    ASSERT_TRUE(device.IsCreated());
    int32_t width = 0;
    int32_t height = 0;
    // The shader and the painting area both take the size of the back buffer, so a painter's unit
    // is a pixel of the picture.
    device.Device().GetBackBufferSize(width, height);
    GlTestBatchShader shader(width, height);
    GlPrim2D prim(device.GetGl(), &shader);
    GlPrim2DTri tri(device.GetGl(), &shader);
    prim.Setup();
    tri.Setup();
    ScopedDataFolder data;
    // A white texture tinted red by the overlay's colour.
    const std::vector<uint32_t> texels(16, 0xFFFFFFFFu);
    data.Write("Texture/test_sweep.tga",
               TextureFileBytes::AsString(TextureFileBytes::Tga(4, 4, 32, false, true, texels)));
    GlTextureSystem textures(device.GetGl());
    textures.Setup();
    // The overlay's loading and painting go through these globals. They point at locals of this
    // test, so they are set before the look is loaded and cleared before those locals end.
    g_textureSystem = &textures;
    g_prim2D = &prim;
    g_prim2DTri = &tri;
    OutputCapture output;
    {
        // The look lives in a block of its own, so it is gone before the texture system is taken
        // down.
        CooldownOverlayRenderData look;
        look.overlayLayout = WholeAreaLayout();
        look.hasText = false;
        look.overlayColor = Color(1.0f, 0.0f, 0.0f, 1.0f);
        std::strcpy(look.overlayTextureFileName, "test_sweep");
        look.LoadTexture();
        ASSERT_TRUE(look.overlayTexture.IsHeld());
        Painter painter;
        const RenderedImage image = device.DrawFrame([&] {
            painter.StartPainting(Rect(0, 0, width, height));
            WindowRenderContext context;
            context.painter = &painter;
            // The area is 40 x 40. At a progress of 0.5 the sweep, in its default direction,
            // covers x 12 to 32 and leaves the right half bare.
            CooldownOverlayRenderParams params(Rect(12, 4, 52, 44), look, "Test");
            CooldownOverlay::Render(context, params, "", 0.5f);
            painter.StopPainting();
        });
        const RenderedImage reference = RenderedImage::LoadBmp(
            std::string(TestPaths::SourceDir()) + "/Tests/Game/UserInterface/Fixtures/HalfSweptOverlay.bmp");
        // An absent or unreadable reference gives no pixels and is told apart from a differing
        // one. The streamed SaveToTemp runs only when the check fails, so a passing test writes no
        // picture.
        EXPECT_FALSE(reference.pixels.empty()) << image.SaveToTemp("HalfSweptOverlay.bmp");
        EXPECT_EQ("", image.Differences(reference)) << image.SaveToTemp("HalfSweptOverlay.bmp");
        // The texture is given back while g_textureSystem is still set and before all textures are
        // destroyed.
        look.ReleaseTexture();
    }
    EXPECT_TRUE(output.IsClean()) << testing::PrintToString(output.Asserts())
                                  << testing::PrintToString(output.Errors());
    // Taken down in the reverse order of the setup, with the device still alive, because the
    // teardown needs its context.
    g_prim2DTri = nullptr;
    g_prim2D = nullptr;
    g_textureSystem = nullptr;
    textures.DestroyAllTextures();
    tri.Teardown();
    prim.Teardown();
}
