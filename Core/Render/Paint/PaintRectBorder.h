// A queued rectangle outline.
#pragma once

#include "Core/Math/Rect.h"
#include "Core/Render/Color.h"

struct PaintRectBorder
{
    PaintRectBorder() = default;
    PaintRectBorder(const Rect& _rect, const Color& _color, float _width)
        : rect(_rect)
        , color(_color)
        , width(_width)
    {
    }

    Rect rect;
    Color color;
    // The line width in pixels.
    float width = 1.0f;
};
