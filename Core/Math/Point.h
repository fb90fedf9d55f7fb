// An integer point (a pixel, a grid cell).
#pragma once

#include <cstdint>

struct Size;

struct Point
{
    int32_t x = 0;
    int32_t y = 0;

    Point() = default;
    Point(int32_t x_, int32_t y_)
        : x(x_)
        , y(y_)
    {
    }
    bool operator==(const Point& rhs) const = default;

    // The cell of a row-major grid index: (index mod width, index div width). A
    // grid without width asserts "gridSize.width > 0" and gives (0, 0).
    static Point FromGridIndex(const Size& gridSize, int32_t index);
    // Two integers split at ","; a missing one is 0.
    static Point FromString(const char* text);
};

// True when coord names a cell of a grid of gridSize.
bool IsGridCoordValid(const Size& gridSize, const Point& coord);
