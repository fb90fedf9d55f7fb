// A request for a device configuration, as the "Render-Device" settings give it.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Math/Size.h"

#include <cstdint>

struct RenderDeviceOptions
{
    // A RenderDeviceWindowType value; -1 until a request was applied.
    int32_t windowType = -1;
    Point windowTopLeft;
    Size windowSize;
    bool shouldFitWindowIntoDesktop = false;
    Size exclusiveFullScreenSize;
    bool clipCursorWhenWindowed = false;
    bool clipCursorWhenFullScreen = false;
};
