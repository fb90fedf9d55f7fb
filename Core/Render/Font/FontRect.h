// A rectangle of text layout in screen units, kept in floats so that centring and scaling keep
// their fractions until a quad is placed.
#pragma once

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

    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};
