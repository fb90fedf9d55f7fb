// A queued rectangle: a plain fill, or a texture drawn into the rectangle.
#pragma once

#include "Core/Math/Rect.h"
#include "Core/Render/Color.h"
#include "Core/Render/Uv.h"

class DeviceTexture;
class Texture;

struct PaintRect
{
    PaintRect() = default;
    PaintRect(const Rect& _rect, const Color& _color)
        : rect(_rect)
        , color(_color)
    {
    }
    PaintRect(const Rect& _rect, const Color& _color, Texture* _texture)
        : rect(_rect)
        , color(_color)
        , texture(_texture)
    {
    }

    // Screen units.
    Rect rect;
    Color color;
    // Null for a plain fill; not owned.
    Texture* texture = nullptr;
    // The device's own texture, drawn when texture is null; not owned.
    DeviceTexture* deviceTexture = nullptr;
    // The whole texture.
    UvRect uvRect;
    float rotation = 0.0f;
};
