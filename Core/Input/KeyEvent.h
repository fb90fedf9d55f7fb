// A key going down (also each repeat while held) or up. message, wParam and
// lParam are the platform event's own values, passed on uninterpreted: under
// SDL the event type, the key code of the user's layout and the scan code.
#pragma once

#include "Core/Input/KeyboardKey.h"

#include <cstdint>

struct KeyEvent
{
    uint32_t message = 0;
    uint32_t wParam = 0;
    uint32_t lParam = 0;
    KeyboardKey key = KeyboardKey::Invalid;
    bool isDown = false;
    // lParam & 0xF.
    uint32_t lParamLowBits = 0;
};
