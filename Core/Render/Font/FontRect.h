// A rectangle of text layout in screen units, kept in floats so that centring and scaling keep
// their fractions until a quad is placed.
#pragma once

#include "Core/Math/Rect.h"

struct FontRect
{
    FontRect() = default;
    FontRect(float left_, float top_, float right_, float bottom_)
        : left(left_)
        , top(top_)
        , right(right_)
        , bottom(bottom_)
    {
    }
    // The pixel rectangle's edges.
    explicit FontRect(const Rect& rect)
        : left(static_cast<float>(rect.left))
        , top(static_cast<float>(rect.top))
        , right(static_cast<float>(rect.right))
        , bottom(static_cast<float>(rect.bottom))
    {
    }

    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};
