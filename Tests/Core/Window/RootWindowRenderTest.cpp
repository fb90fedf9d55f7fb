// The root window's render walk on the OpenGL device: a clipping window draws its subtree into its
// own area only, and the device's viewport is back afterwards.
#include "Core/Render/Paint/Painter.h"
#include "Core/Render/RenderDevice.h"
#include "Core/Render/Viewport.h"
#include "Core/Window/RootWindow.h"
#include "Core/Window/WindowRenderContext.h"
#include "Support/RecordingWindow.h"
#include "Support/RenderedImage.h"
#include "Support/ScopedGlPrim2D.h"
#include "Support/ScopedGlShaders.h"
#include "Support/TestPaths.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// Paints a white rectangle over the whole screen, whatever its own area.
class ScreenFillingWindow : public Window
{
public:
    ScreenFillingWindow()
        : Window("filler")
    {
    }
    void OnRender(const WindowRenderContext& context) override
    {
        context.painter->PaintRect(PaintRect(Rect(0, 0, 64, 48), Color(1.0f, 1.0f, 1.0f, 1.0f)));
    }
};

class RootWindowRenderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(shaders.IsCreated());
        // The quad program fills the viewport it is given: what lights up is exactly the viewport.
        shaders.WriteEffect(ShaderId::Prim2DBrushStateNormal,
                            GlShaderTexts::ConstantTechnique("Render", "vec4(1.0, 1.0, 1.0, 1.0)"));
        shaders.SetupWith(ShaderId::Prim2DBrushStateNormal);
        gl = std::make_unique<ScopedGlPrim2D>(shaders);
        previousDevice = g_renderDevice;
        g_renderDevice = &shaders.scoped.Device();
        previousRoot = g_rootWindow;
        g_rootWindow = &root;
    }

    void TearDown() override
    {
        g_rootWindow = previousRoot;
        g_renderDevice = previousDevice;
        gl.reset();
    }

    ScopedGlShaders shaders;
    std::unique_ptr<ScopedGlPrim2D> gl;
    RenderDevice* previousDevice = nullptr;
    RootWindow* previousRoot = nullptr;
    RootWindow root;
    Painter painter;
};

TEST_F(RootWindowRenderTest, AChildOfAClippingParentLightsOnlyInsideItAndTheViewportIsRestored)
{
    std::vector<std::string> log;
    RecordingWindow parent("parent", log, Rect(16, 12, 48, 36));
    parent.clipsRender = true;
    ScreenFillingWindow child;
    root.SetArea(Rect(0, 0, 64, 48));
    parent.AddChild(child);
    root.AddChild(parent);

    WindowRenderContext context;
    context.painter = &painter;
    shaders.BeginFrame();
    Viewport before;
    g_renderDevice->GetViewport(before);
    painter.StartPainting(root.Area());
    root.RenderRecursive(context, root);
    painter.StopPainting();
    Viewport after;
    g_renderDevice->GetViewport(after);
    const RenderedImage image = shaders.ReadBack();

    parent.RemoveChild(child);
    root.RemoveChild(parent);
    EXPECT_EQ(before.x, after.x);
    EXPECT_EQ(before.y, after.y);
    EXPECT_EQ(before.width, after.width);
    EXPECT_EQ(before.height, after.height);
    const RenderedImage reference =
        RenderedImage::LoadBmp(std::string(TestPaths::SourceDir()) + "/Tests/Core/Window/Fixtures/ClippedChild.bmp");
    ASSERT_FALSE(reference.pixels.empty());
    EXPECT_EQ("", image.Differences(reference));
    EXPECT_TRUE(shaders.capture.Asserts().empty()) << shaders.capture.Asserts()[0];
    EXPECT_TRUE(shaders.capture.Errors().empty()) << shaders.capture.Errors()[0];
}
} // namespace
