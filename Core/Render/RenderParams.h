// What the render callback is told about the one frame it draws.
#pragma once

#include "Core/Math/Point.h"

struct RenderParams
{
    bool isScreenShot = false;
    bool isTiledScreenShot = false;
    Point tileCount;
    Point tileIndex;
    // Seconds since the last drawn frame; 0 after a gap (nothing drawn, or a screenshot frame).
    float elapsedSeconds = 0.0f;
};
