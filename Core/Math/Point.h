// An integer point (a pixel, a grid cell).
#pragma once

#include <cstdint>

struct Point
{
    int32_t x = 0;
    int32_t y = 0;

    Point() = default;
    Point(int32_t x_, int32_t y_) : x(x_), y(y_) {}
    bool operator==(const Point& rhs) const = default;
};
