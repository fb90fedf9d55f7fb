// What the render device calls back into the program with: draw a frame, and
// follow a change of the back buffer's size. Before the game is set up every
// frame is the splash screen; afterwards the core's per-frame work runs and the
// game draws. Main thread only.
#pragma once

#include <cstdint>

struct RenderParams;

class RenderCallbacks
{
public:
    RenderCallbacks() = default;
    virtual ~RenderCallbacks() = default;

    // The frame is the render device's description of the frame being drawn.
    virtual void OnRender(const RenderParams& frame);
    // The new back-buffer size in pixels.
    virtual void OnResize(int32_t width, int32_t height);
    // After a frame was presented: nothing to do.
    virtual void AfterPresent();
};
