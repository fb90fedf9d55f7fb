#include "Core/Math/Rect.h"

#include "Core/Math/Point.h"

namespace
{
// One axis of KeepInside: [start, end) moved into [low, high).
void KeepAxisInside(int32_t low, int32_t high, int32_t& start, int32_t& end)
{
    if (start < low)
    {
        end += low - start;
        start = low;
        if (end > high)
            end = high;
    }
    else if (end > high)
    {
        start -= end - high;
        end = high;
        if (start < low)
            start = low;
    }
}
}

bool Rect::Contains(const Point& p) const
{
    return left <= p.x && p.x < right && top <= p.y && p.y < bottom;
}

bool Rect::Intersects(const Rect& other) const
{
    // Apart only when both edges of other lie strictly beyond one edge of this.
    const bool isLeft = other.left < left && other.right < left;
    const bool isRight = other.left > right && other.right > right;
    const bool isAbove = other.top < top && other.bottom < top;
    const bool isBelow = other.top > bottom && other.bottom > bottom;
    return !(isLeft || isRight || isAbove || isBelow);
}

Rect Rect::KeepInside(const Rect& bounds, const Rect& r)
{
    Rect result = r;
    KeepAxisInside(bounds.left, bounds.right, result.left, result.right);
    KeepAxisInside(bounds.top, bounds.bottom, result.top, result.bottom);
    return result;
}
