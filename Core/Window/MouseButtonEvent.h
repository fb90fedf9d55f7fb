// A mouse button going down, up or clicked twice, as the window tree receives it: the modifiers
// held, the button and the cursor position in screen pixels.
#pragma once

#include "Core/Input/InputModifiers.h"
#include "Core/Input/MouseButton.h"
#include "Core/Math/Point.h"

#include <cstdint>

struct MouseButtonEvent
{
    InputModifiers modifiers;
    MouseButton button = MouseButton::Invalid;
    int32_t cursorX = 0;
    int32_t cursorY = 0;
    bool flag = false;

    Point Cursor() const { return Point(cursorX, cursorY); }
};
