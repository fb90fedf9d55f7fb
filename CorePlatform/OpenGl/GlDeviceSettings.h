// The device configuration chosen for a request (stands in for
// D3D9DeviceSettings, "internalDeviceSettings").
#pragma once

#include "Core/Math/Point.h"
#include "Core/Render/RenderFormat.h"
#include "Core/String/FixedString.h"
#include "CorePlatform/OpenGl/GlBehaviorFlags.h"
#include "CorePlatform/OpenGl/GlDeviceType.h"
#include "CorePlatform/OpenGl/GlPresentParameters.h"

#include <cstdint>

// Holds one chosen device setup as plain data; a default-made value describes a HAL device on
// display 0 with software vertex processing.
struct GlDeviceSettings
{
    FixedString<513> adapterDescription;
    int32_t adapterOrdinal = 0;
    GlDeviceType deviceType = GlDeviceType::HAL;
    // Starts as a real format, unlike the adapterFormat of GlDeviceCombo, which starts as Invalid.
    RenderFormat adapterFormat = RenderFormat::R8G8B8;
    uint32_t behaviorFlags = kGlCreateSoftwareVertexProcessing;
    GlPresentParameters presentParameters;
    bool isChild = false;
    bool isVirtualFullScreen = false;
    bool shouldFitWindowIntoDesktop = false;
    Point topLeft;
};
