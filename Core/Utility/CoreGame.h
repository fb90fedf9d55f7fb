// The game layer as the core object and the render callbacks drive it each
// frame: the game object implements it, with the splash screen it owns and
// the root window it fills.
#pragma once

#include <cstdint>

struct RenderParams;

class CoreGame
{
public:
    // Every frame, with the whole 10 ms steps to advance (also 0).
    virtual void OnUpdate(int32_t steps) = 0;
    // Draws the game; the frame is the render device's description of it, passed on unchanged.
    virtual void OnRender(const RenderParams& frame) = 0;
    // Draws the splash screen, which stands in for the game until it is set up.
    virtual void RenderSplashScreen() = 0;
    // The back buffer's new size in pixels: the root window takes it at origin (0, 0).
    virtual void OnBackBufferResized(int32_t width, int32_t height) = 0;

protected:
    ~CoreGame() = default;
};
