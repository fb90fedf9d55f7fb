// An integer rectangle; right and bottom are exclusive.
#pragma once

#include <cstdint>

struct Rect
{
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    Rect() = default;
    Rect(int32_t left_, int32_t top_, int32_t right_, int32_t bottom_)
        : left(left_), top(top_), right(right_), bottom(bottom_)
    {
    }
    bool operator==(const Rect& rhs) const = default;
};
