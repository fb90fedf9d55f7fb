// An OpenGL render device for one test scope, drawn headless on SDL's
// "offscreen" video driver (EGL on Mesa's software renderer, no X server): the
// driver hint overrides the dummy driver the tests otherwise run on. The
// device runs in a hidden window (a 64 x 48 Normal window unless asked
// otherwise) and draws each frame through the test's own callbacks. A machine
// that cannot make the context fails the test and names the packages that
// give it; the test never skips.
#pragma once

#include "Core/Render/Color.h"
#include "Core/Render/RenderCallbacks.h"
#include "Core/Render/RenderDeviceOptions.h"
#include "Core/Render/RenderDeviceWindowType.h"
#include "Core/Render/RenderParams.h"
#include "CorePlatform/OpenGl/GlRenderDevice.h"
#include "Support/HeadlessGlDevice.h"
#include "Support/RenderedImage.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <functional>
#include <memory>
#include <vector>

// The frames and back-buffer sizes the device reports, and the test's drawing.
class RecordingRenderCallbacks : public RenderCallbacks
{
public:
    void OnRender(const RenderParams& frame) override
    {
        frames.push_back(frame);
        if (draw)
            draw();
    }
    void OnResize(int32_t width, int32_t height) override { resizes.emplace_back(width, height); }
    void AfterPresent() override { ++presentCount; }

    std::function<void()> draw;
    std::vector<RenderParams> frames;
    std::vector<Size> resizes;
    int presentCount = 0;
};

inline RenderDeviceOptions SmallNormalWindow()
{
    RenderDeviceOptions options;
    options.windowType = static_cast<int32_t>(RenderDeviceWindowType::Normal);
    options.windowSize = Size(64, 48);
    options.shouldFitWindowIntoDesktop = false;
    return options;
}

class ScopedGlDevice
{
public:
    explicit ScopedGlDevice(const RenderDeviceOptions& options = SmallNormalWindow())
        : headless(&callbacks, options)
    {
        if (!headless.IsCreated())
            Fail(headless.GetFailure().c_str());
    }

    ScopedGlDevice(const ScopedGlDevice&) = delete;
    ScopedGlDevice& operator=(const ScopedGlDevice&) = delete;

    bool IsCreated() const { return headless.IsCreated(); }
    GlRenderDevice& Device() { return headless.Device(); }
    Gl& GetGl() { return headless.GetGl(); }
    SDL_Window* Window() const { return headless.Window(); }
    RecordingRenderCallbacks& Callbacks() { return callbacks; }

    // One frame of the device: the back buffer cleared to opaque black, then the test's drawing;
    // the picture read back.
    RenderedImage DrawFrame(const std::function<void()>& drawing)
    {
        callbacks.draw = [&] {
            ASSERT_TRUE(headless.Device().BeginScene());
            headless.Device().ClearScene(Color(0.0f, 0.0f, 0.0f, 1.0f));
            drawing();
            headless.Device().EndScene();
        };
        headless.Device().Render(false);
        callbacks.draw = nullptr;
        return RenderedImage::ReadBack(headless.GetGl());
    }

    // Hands every event waiting in SDL's queue to the device, as the main window does.
    void DeliverEvents()
    {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0)
            headless.Device().HandleWindowMessage(event);
    }

    // A window event of the device's window, as the window system would send it.
    void DeliverWindowEvent(uint8_t windowEvent)
    {
        SDL_Event event = {};
        event.type = SDL_WINDOWEVENT;
        event.window.event = windowEvent;
        event.window.windowID = SDL_GetWindowID(headless.Window());
        ASSERT_GE(SDL_PushEvent(&event), 0) << SDL_GetError();
        DeliverEvents();
    }

private:
    static void Fail(const char* reason)
    {
        ADD_FAILURE() << "No OpenGL 3.3 core context on SDL's offscreen driver: " << reason
                      << "; `make deps` installs libegl-mesa0 and libgl1-mesa-dri";
    }

    RecordingRenderCallbacks callbacks;
    HeadlessGlDevice headless;
};
