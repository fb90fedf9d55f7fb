// A wheel move as the window tree receives it: the modifiers held, the movement (positive away from
// the user) and the cursor position in screen pixels.
#pragma once

#include "Core/Input/InputModifiers.h"
#include "Core/Math/Point.h"

#include <cstdint>

struct MouseWheelEvent
{
    InputModifiers modifiers;
    float delta = 0.0f;
    int32_t cursorX = 0;
    int32_t cursorY = 0;

    Point Cursor() const { return Point(cursorX, cursorY); }
};
