// One display mode of a display (stands in for D3DDISPLAYMODE).
#pragma once

#include "Core/Render/RenderFormat.h"

#include <cstdint>

struct GlDisplayMode
{
    int32_t width = 0;
    int32_t height = 0;
    // Hertz; 0 where the display does not say.
    int32_t refreshRate = 0;
    RenderFormat format = RenderFormat::Invalid;
};
