// What every paint operation of a window receives during the render walk: the frame, the painter,
// the cursor and its movement since the previous frame, whether a mouse button is held, and the root
// window's layout scale.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Render/RenderParams.h"

#include <cstdint>

class Painter;

struct WindowRenderContext
{
    RenderParams frame;
    // Not owned.
    Painter* painter = nullptr;
    int32_t cursorX = 0;
    int32_t cursorY = 0;
    int32_t cursorMoveX = 0;
    int32_t cursorMoveY = 0;
    bool isMouseButtonHeld = false;
    float layoutScale = 1.0f;

    Point Cursor() const { return Point(cursorX, cursorY); }
};
