// The painter drawing as the program does on a headless OpenGL device: the shipped brushes, fonts,
// textures and painter effects in the device's data folder, the texture system, quad batch, font
// and brush systems set up over them, and a painter. A test's SetUp calls Setup (and stops when it
// fails) and its TearDown calls Teardown; DrawFrame renders a window tree with the cursor where it
// likes (or only one window of the tree) and reads back what the device drew.
#pragma once

#include "Core/Render/Brush/BrushSystem.h"
#include "Core/Render/Font/FontSystem.h"
#include "Core/Render/Paint/Painter.h"
#include "Core/Window/RootWindow.h"
#include "Core/Window/WindowRenderContext.h"
#include "Support/RenderedImage.h"
#include "Support/ScopedGlPrim2D.h"
#include "Support/ScopedGlShaders.h"
#include "Support/ScopedGlobal.h"
#include "Support/ShippedPainterShaders.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

class ShippedGlPainter
{
public:
    explicit ShippedGlPainter(const RenderDeviceOptions& options = SmallNormalWindow())
        : shaders(options)
    {
    }

    // False, after the failure, without a device.
    bool Setup()
    {
        EXPECT_TRUE(shaders.IsCreated());
        if (!shaders.IsCreated())
            return false;
        SetupShippedPainterShaders(shaders);
        shaders.scoped.Device().GetBackBufferSize(width, height);
        gl = std::make_unique<ScopedGlPrim2D>(shaders);
        g_fontSystem = &fonts;
        fonts.Setup();
        brushes.Setup();
        return true;
    }

    void Teardown()
    {
        brushes.Teardown();
        if (fonts.IsSetup())
            fonts.Teardown();
        g_fontSystem = nullptr;
        gl.reset();
    }

    RenderedImage DrawFrame(RootWindow& root, const Point& cursor) { return DrawFrame(root, root, cursor); }

    // Only window and its children, drawn as the root draws them.
    RenderedImage DrawFrame(RootWindow& root, Window& window, const Point& cursor)
    {
        shaders.BeginFrame();
        painter.StartPainting(root.Area());
        WindowRenderContext context;
        context.painter = &painter;
        context.cursorX = cursor.x;
        context.cursorY = cursor.y;
        root.SetWindowUnderCursor(root.FindWindowUnderCursor(cursor, root));
        root.RenderRecursive(context, window);
        root.SetWindowUnderCursor(nullptr);
        painter.StopPainting();
        return shaders.ReadBack();
    }

    ScopedGlShaders shaders;
    int32_t width = 0;
    int32_t height = 0;
    std::unique_ptr<ScopedGlPrim2D> gl;
    FontSystem fonts;
    BrushSystem brushes;
    ScopedGlobal<BrushSystem> brushesGlobal{g_brushSystem, &brushes};
    Painter painter;
};
