/*
 * Passes the render device's frame and resize calls on to the game, and drops them while the core
 * or its game does not exist, so the device may call at such times.
 */
#include "Core/Render/RenderCallbacks.h"

#include "Core/Utility/Core.h"
#include "Core/Utility/CoreGame.h"

void RenderCallbacks::OnRender(const RenderParams& frame)
{
    if (g_core == nullptr || g_core->GetGame() == nullptr)
        return;
    if (g_core->IsGameSetup())
    {
        g_core->OnRender();
        g_core->GetGame()->OnRender(frame);
    }
    else
    {
        g_core->GetGame()->RenderSplashScreen();
    }
}

void RenderCallbacks::OnResize(int32_t width, int32_t height)
{
    if (g_core != nullptr && g_core->GetGame() != nullptr)
        g_core->GetGame()->OnBackBufferResized(width, height);
}

void RenderCallbacks::AfterPresent()
{
}
