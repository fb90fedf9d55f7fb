// The outcome of the last event of one kind that reached a window, kept for a debug inspector.
#pragma once

#include <cstdint>

struct WindowEventRecord
{
    static constexpr int32_t kLabelCapacity = 32;

    bool trappedHere = false;
    bool trappedByChild = false;
    // Program-clock seconds.
    float time = 0.0f;
    char label[kLabelCapacity] = {};
    bool isCleared = true;

    void Set(bool here, bool byChild, float seconds, const char* text);
};
