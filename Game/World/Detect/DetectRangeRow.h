// One row of a detection range: count tiles from the offset (startX, y) rightwards.
#pragma once

#include <cstdint>

struct DetectRangeRow
{
    // The left-most x offset, at most 0.
    int32_t startX = 0;
    int32_t y = 0;
    // 2 * |startX| + 1.
    int32_t count = 0;
};
