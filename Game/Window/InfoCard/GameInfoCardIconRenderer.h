// Draws a title icon of its own (a portrait, a composite image) into the area the card gives it;
// called in the drawing pass only.
#pragma once

#include "Core/Math/Rect.h"

class GameInfoCardRenderer;
struct WindowRenderContext;

class GameInfoCardIconRenderer
{
public:
    virtual void RenderIcon(GameInfoCardRenderer& renderer, const WindowRenderContext& context,
                            const Rect& iconArea) = 0;

protected:
    ~GameInfoCardIconRenderer() = default;
};
