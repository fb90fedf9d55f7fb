#pragma once

#include <cstdint>
#include <cstdio>

// The "%d" text of a value in a buffer of the caller's, for texts put together on the stack where
// a formatted string would allocate.
struct IntegerText
{
    explicit IntegerText(int32_t value) { std::snprintf(text, sizeof(text), "%d", value); }
    char text[16];
};
