// One usable combination of a display's format and a back-buffer format, in a
// window or full screen, with the depth-stencil formats and present intervals
// it allows (stands in for D3D9DeviceCombo).
#pragma once

#include "Core/Render/RenderFormat.h"
#include "Core/Type/FixedVector.h"
#include "CorePlatform/OpenGl/GlPresentInterval.h"

struct GlDeviceCombo
{
    static constexpr int32_t kMaxDepthStencilFormats = 10;
    static constexpr int32_t kMaxPresentIntervals = 10;

    RenderFormat adapterFormat = RenderFormat::Invalid;
    RenderFormat backBufferFormat = RenderFormat::Invalid;
    bool isWindowed = false;
    FixedVector<RenderFormat, kMaxDepthStencilFormats> depthStencilFormats;
    FixedVector<GlPresentInterval, kMaxPresentIntervals> presentIntervals;
};
