// A queued 2D triangle, plain or textured.
#pragma once

#include "Core/Math/Triangle2.h"
#include "Core/Render/Color.h"
#include "Core/Render/Uv.h"

class DeviceTexture;
class Texture;

struct PaintTriangle
{
    // Texture coordinates (0.5, 0), (1, 1), (0, 1), white, no texture.
    PaintTriangle() = default;
    PaintTriangle(const Triangle2& _triangle, const Color& _color)
        : triangle(_triangle)
        , color(_color)
    {
    }
    PaintTriangle(const Triangle2& _triangle, const Color& _color, Texture* _texture, const Uv (&_uvs)[3])
        : triangle(_triangle)
        , color(_color)
        , texture(_texture)
        , uvs{_uvs[0], _uvs[1], _uvs[2]}
    {
    }

    Triangle2 triangle;
    Color color = Color(1.0f, 1.0f, 1.0f, 1.0f);
    // Null for a plain fill; not owned.
    Texture* texture = nullptr;
    // The device's own texture, drawn when texture is null; not owned.
    DeviceTexture* deviceTexture = nullptr;
    Uv uvs[3] = {Uv(0.5f, 0.0f), Uv(1.0f, 1.0f), Uv(0.0f, 1.0f)};
    float rotation = 0.0f;
};
