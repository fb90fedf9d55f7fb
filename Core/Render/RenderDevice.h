// The render device as the main window and the frame loop reach it: it sees
// each window event first (minimising, resizing, activation), draws a frame
// when the loop is idle, and remembers the window's placement when the window
// is destroyed. The device's own set-up, settings and scene operations are its
// implementation's; one singleton, g_renderDevice, null while there is none.
#pragma once

union SDL_Event;

class RenderDevice
{
public:
    virtual ~RenderDevice() = default;
    // One event of the main window; true when the device consumed it.
    virtual bool HandleWindowMessage(const SDL_Event& event) = 0;
    // Draws one frame when the device is usable; force draws even while it would wait.
    virtual void AttemptRender(bool force) = 0;
    // Stores the restored window position and size into the device's settings when it runs in a window.
    virtual void RememberWindowPlacement() = 0;
};

extern RenderDevice* g_renderDevice;
