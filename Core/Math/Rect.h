// An integer rectangle; right and bottom are exclusive.
#pragma once

#include <cstdint>

struct Point;

struct Rect
{
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    Rect() = default;
    Rect(int32_t left_, int32_t top_, int32_t right_, int32_t bottom_)
        : left(left_)
        , top(top_)
        , right(right_)
        , bottom(bottom_)
    {
    }
    bool operator==(const Rect& rhs) const = default;

    bool Contains(const Point& p) const;
    // Touching edges count as intersecting.
    bool Intersects(const Rect& other) const;
    // r moved, per axis, to lie inside bounds; an axis longer than bounds is cut
    // at the far bound after the move.
    static Rect KeepInside(const Rect& bounds, const Rect& r);
};
