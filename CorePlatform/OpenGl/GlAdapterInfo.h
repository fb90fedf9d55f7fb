// One display with its identity, usable display modes and device types
// (stands in for D3D9AdapterInfo; an adapter here is one of SDL's displays).
#pragma once

#include "Core/Render/RenderFormat.h"
#include "Core/String/FixedString.h"
#include "Core/Type/FixedVector.h"
#include "CorePlatform/OpenGl/GlDeviceInfo.h"
#include "CorePlatform/OpenGl/GlDisplayMode.h"

#include <cstdint>
#include <vector>

struct GlAdapterInfo
{
    static constexpr int32_t kMaxAdapterFormats = 10;
    static constexpr int32_t kMaxDeviceInfos = 3;

    int32_t adapterOrdinal = 0;
    // The display's name and the renderer that draws on it.
    FixedString<512> description;
    FixedString<256> vendor;
    FixedString<256> renderer;
    FixedString<256> version;
    // Sorted by width, height, format, then refresh rate.
    std::vector<GlDisplayMode> displayModes;
    // The display's current mode; a display whose current mode cannot be read has none.
    bool hasDesktopDisplayMode = false;
    GlDisplayMode desktopDisplayMode;
    FixedVector<RenderFormat, kMaxAdapterFormats> adapterFormats;
    FixedVector<GlDeviceInfo, kMaxDeviceInfos> deviceInfos;
};
