// One brush draw as the painter asks for it.
#pragma once

#include "Core/Math/Rect.h"
#include "Core/Render/Brush/BrushRenderMode.h"
#include "Core/Render/Brush/BrushState.h"
#include "Core/Render/Color.h"

class Prim2D;

struct BrushRenderParams
{
    // The open quad batch the brush's quads go into; not owned.
    Prim2D* prim2D = nullptr;
    // Target pixels (right and bottom exclusive).
    Rect rect;
    // Scales the margins and the tile strides.
    float scale = 1.0f;
    // Multiplied with the texels by the shader.
    Color colour = Color(1.0f, 1.0f, 1.0f, 1.0f);
    BrushState state = BrushState::Normal;
    BrushRenderMode mode = BrushRenderMode::Stretched;
    // Radians as the quad batch turns quads (clockwise on screen); exactly 0 draws axis-aligned.
    float rotation = 0.0f;
};
