// How the device's back buffer is made and presented (stands in for
// D3DPRESENT_PARAMETERS). The back buffer is the device's own framebuffer object.
#pragma once

#include "Core/Render/RenderFormat.h"
#include "CorePlatform/OpenGl/GlPresentInterval.h"
#include "CorePlatform/OpenGl/GlSwapEffect.h"

#include <cstdint>

struct SDL_Window;

// D3DPRESENTFLAG_DISCARD_DEPTHSTENCIL: the depth-stencil is not kept across presents.
constexpr uint32_t kGlPresentFlagDiscardDepthStencil = 1u << 1;

struct GlPresentParameters
{
    int32_t backBufferWidth = 0;
    int32_t backBufferHeight = 0;
    RenderFormat backBufferFormat = RenderFormat::Invalid;
    int32_t backBufferCount = 0;
    int32_t multiSampleType = 0;
    int32_t multiSampleQuality = 0;
    GlSwapEffect swapEffect = GlSwapEffect::Copy;
    SDL_Window* deviceWindow = nullptr;
    bool windowed = true;
    bool enableAutoDepthStencil = false;
    RenderFormat autoDepthStencilFormat = RenderFormat::Invalid;
    uint32_t flags = 0;
    int32_t fullScreenRefreshRate = 0;
    GlPresentInterval presentationInterval = GlPresentInterval::Default;
};
