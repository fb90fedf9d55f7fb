// A grid whose width W and height H are compile-time constants, held in place
// (the detection system's 32 x 32 vision masks). Cell (x, y) is at index
// x + y x W. Nothing is allocated; every index and coordinate is checked, and a
// bad one is reported and gives a harmless dummy.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Math/Size.h"
#include "Core/Type/DummyElement.h"
#include "Core/Utility/Output.h"

#include <cstdint>

template <typename T, int32_t W, int32_t H>
class FixedGrid
{
    static_assert(W > 0 && H > 0, "a fixed grid holds at least one cell");

public:
    static constexpr int32_t ElementCount() { return W * H; }
    static Size GetSize() { return Size(W, H); }

    T& operator[](int32_t index)
    {
        if (!ASSERT(index >= 0) || !ASSERT(index < ElementCount()))
            return DummyElement<T>();
        return elements[index];
    }

    const T& operator[](int32_t index) const
    {
        if (!ASSERT(index >= 0) || !ASSERT(index < ElementCount()))
            return DummyElement<T>();
        return elements[index];
    }

    // A coordinate outside the grid is reported even where its index would name
    // another cell, (W, 0) being (0, 1).
    T& At(const Point& coord)
    {
        const Size gridSize = GetSize();
        if (!ASSERT(IsGridCoordValid(gridSize, coord)))
            return DummyElement<T>();
        return elements[coord.x + coord.y * W];
    }

    const T& At(const Point& coord) const
    {
        const Size gridSize = GetSize();
        if (!ASSERT(IsGridCoordValid(gridSize, coord)))
            return DummyElement<T>();
        return elements[coord.x + coord.y * W];
    }

    T& At(int32_t x, int32_t y) { return At(Point(x, y)); }
    const T& At(int32_t x, int32_t y) const { return At(Point(x, y)); }

private:
    T elements[W * H] = {};
};
