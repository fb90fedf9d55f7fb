// How the quest window's panels paint their brushes: white, in the Normal state, stretched over
// the rectangle at the scale (a brush at its natural size would overhang a small slot).
#pragma once

#include "Core/Math/Rect.h"
#include "Core/Render/Brush/BrushState.h"
#include "Core/Render/Color.h"
#include "Core/Render/Paint/PaintBrush.h"

#include <cstdint>

class Brush;

inline PaintBrush StretchedWhiteBrush(const Rect& area, Brush* brush, float scale)
{
    return PaintBrush(area, Color(1.0f, 1.0f, 1.0f, 1.0f), brush, static_cast<int32_t>(BrushState::Normal), scale,
                      PaintBrush::kModeWithRotation);
}
