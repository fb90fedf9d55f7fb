// A queued brush image drawn into a rectangle.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Math/Rect.h"
#include "Core/Render/Color.h"

#include <cstdint>

class Brush;

struct PaintBrush
{
    // The render mode of the constructor that takes a rotation: Stretched.
    static constexpr int32_t kModeWithRotation = 2;

    PaintBrush() = default;
    // White, mode 0.
    PaintBrush(const Rect& _rect, Brush* _brush, int32_t _state, float _scale)
        : rect(_rect)
        , scale(_scale)
        , brush(_brush)
        , state(_state)
    {
    }
    PaintBrush(const Rect& _rect, const Color& _color, Brush* _brush, int32_t _state, float _scale, int32_t _mode)
        : rect(_rect)
        , scale(_scale)
        , color(_color)
        , brush(_brush)
        , state(_state)
        , mode(_mode)
    {
    }
    // Mode 2 (Stretched), turned by the rotation.
    PaintBrush(const Rect& _rect, const Color& _color, Brush* _brush, int32_t _state, float _scale, float _rotation)
        : rect(_rect)
        , scale(_scale)
        , color(_color)
        , brush(_brush)
        , state(_state)
        , mode(kModeWithRotation)
        , rotation(_rotation)
    {
    }

    Rect rect;
    float scale = 0.0f;
    Color color = Color(1.0f, 1.0f, 1.0f, 1.0f);
    // Not owned; the painter does not queue a brush image without a brush.
    Brush* brush = nullptr;
    // One of the brush's five states.
    int32_t state = 0;
    int32_t mode = 0;
    // Radians as the quad batch turns quads; 0 draws axis-aligned.
    float rotation = 0.0f;
    Point pressedOffset;
};
