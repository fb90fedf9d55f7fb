/*
 * Replaces the whole record with the newest outcome and marks it as filled.
 */
#include "Core/Window/WindowEventRecord.h"

#include <cstdio>

void WindowEventRecord::Set(bool here, bool byChild, float seconds, const char* text)
{
    trappedHere = here;
    trappedByChild = byChild;
    time = seconds;
    // Copies at most 31 characters and always terminates them; a null text leaves an empty label.
    std::snprintf(label, sizeof(label), "%s", text != nullptr ? text : "");
    isCleared = false;
}
