// A key press or release as the window tree receives it: the modifiers held, the input system's key
// record and the cursor position in screen pixels.
#pragma once

#include "Core/Input/InputModifiers.h"
#include "Core/Input/KeyEvent.h"

#include <cstdint>

struct WindowKeyEvent
{
    InputModifiers modifiers;
    KeyEvent keyEvent;
    int32_t cursorX = 0;
    int32_t cursorY = 0;
};
