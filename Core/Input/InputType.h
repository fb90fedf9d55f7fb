// What an input receives: a Button is down or up, a Delta input takes a change
// (the mouse wheel), an Absolute input a position (the cursor's X or Y in client
// pixels). The number 1 is not a type; the input system refuses it.
#pragma once

#include <cstdint>

enum class InputType : int32_t
{
    Invalid = -1,
    Button = 0,
    Delta = 2,
    Absolute = 3,
};
