// What one drawing of a text overrides of its style: the colour, the shadow's colour and an alpha
// scale, each only when its flag is set.
#pragma once

#include "Core/Render/Color.h"

struct PaintTextParams
{
    PaintTextParams() = default;
    explicit PaintTextParams(const Color& color_)
        : hasColor(true)
        , color(color_)
    {
    }

    bool hasColor = false;
    Color color = Color(1.0f, 1.0f, 1.0f, 1.0f);
    bool hasDropShadowColor = false;
    Color dropShadowColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    bool hasAlphaScale = false;
    float alphaScale = 0.0f;
};
