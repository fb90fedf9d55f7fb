// What the device is asked for (stands in for D3D9UserSettings).
#pragma once

#include "Core/Math/Point.h"
#include "Core/Render/RenderFormat.h"

#include <cstdint>

// A plain bundle of window, display mode and buffer format choices, whose defaults ask for a 640
// by 480 window with a 32-bit colour back buffer, a depth-stencil buffer and a refresh rate of 60.
struct GlUserSettings
{
    bool isWindowed = true;
    bool isChild = false;
    bool isVirtualFullScreen = false;
    bool shouldFitWindowIntoDesktop = false;
    Point topLeft;
    int32_t adapterOrdinal = 0;
    RenderFormat adapterFormat = RenderFormat::X8R8G8B8;
    RenderFormat backBufferFormat = RenderFormat::A8R8G8B8;
    RenderFormat depthStencilFormat = RenderFormat::D24S8;
    int32_t width = 640;
    int32_t height = 480;
    int32_t refreshRate = 60;
    bool clipCursor = false;
};
