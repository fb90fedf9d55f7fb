// An integer extent (pixels, grid cells).
#pragma once

#include <cstdint>

struct Size
{
    int32_t width = 0;
    int32_t height = 0;

    Size() = default;
    Size(int32_t width_, int32_t height_)
        : width(width_)
        , height(height_)
    {
    }
    bool operator==(const Size& rhs) const = default;
};
