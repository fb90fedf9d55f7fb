// An OpenGL render device drawn headless on SDL's "offscreen" video driver (EGL on Mesa's software
// renderer, no X server), in a hidden window of the options' size: the driver hint overrides the
// dummy driver the tests otherwise run on. For the tests' device scope and the benchmarks alike, so
// it reports nothing itself: a device that could not be made says why in GetFailure.
#pragma once

#include "Core/Render/RenderCallbacks.h"
#include "Core/Render/RenderDeviceOptions.h"
#include "CorePlatform/OpenGl/GlRenderDevice.h"

#include <SDL.h>
#include <memory>
#include <string>

class HeadlessGlDevice
{
public:
    // The callbacks draw each frame; they must outlive the device.
    HeadlessGlDevice(RenderCallbacks* callbacks, const RenderDeviceOptions& options)
    {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        isVideoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (!isVideoStarted)
        {
            failure = SDL_GetError();
            return;
        }
        window = SDL_CreateWindow("", 0, 0, options.windowSize.width, options.windowSize.height,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
        if (window == nullptr)
        {
            failure = SDL_GetError();
            return;
        }
        device = std::make_unique<GlRenderDevice>(callbacks);
        device->SetWindowHandle(window);
        isCreated = device->ApplyOptions(options);
        if (!isCreated)
            failure = SDL_GetError();
        // The events of the set-up (shown, moved, resized) are behind the caller.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    ~HeadlessGlDevice()
    {
        device.reset();
        if (window != nullptr)
            SDL_DestroyWindow(window);
        if (isVideoStarted)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }

    HeadlessGlDevice(const HeadlessGlDevice&) = delete;
    HeadlessGlDevice& operator=(const HeadlessGlDevice&) = delete;

    bool IsCreated() const { return isCreated; }
    const std::string& GetFailure() const { return failure; }
    GlRenderDevice& Device() { return *device; }
    Gl& GetGl() { return device->GetGl(); }
    SDL_Window* Window() const { return window; }

private:
    bool isVideoStarted = false;
    bool isCreated = false;
    std::string failure;
    SDL_Window* window = nullptr;
    std::unique_ptr<GlRenderDevice> device;
};
