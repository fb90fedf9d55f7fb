// One drawing of a row of equally sized pips of which the first few are lit (ability levels, hero
// kit attribute points): the area, scale, brush state, direction, look (not owned) and tint.
// Render paints it immediately on a started painter: the underlay, every pip's underlay with the
// lit ones' icon over it, then the overlay.
#pragma once

#include "Core/Math/Rect.h"
#include "Core/Render/Brush/BrushState.h"
#include "Core/Render/Color.h"

#include <cstdint>

class Painter;
class PipBarRenderData;

class PipBar
{
public:
    static constexpr int32_t kLeftToRight = 0;
    static constexpr int32_t kRightToLeft = 1;
    static constexpr int32_t kBottomToTop = 2;
    static constexpr int32_t kTopToBottom = 3;

    // renderData outlives the record.
    PipBar(const Rect& area, const PipBarRenderData& renderData);

    // litCount of pipCount pips lit; with either 0 only the underlay and the overlay.
    static void Render(const PipBar& bar, Painter& painter, int32_t litCount, int32_t pipCount);

    Rect area;
    float layoutScale = 1.0f;
    BrushState brushState = BrushState::Normal;
    int32_t direction = kLeftToRight;
    const PipBarRenderData* renderData = nullptr;
    Color tint = Color(1.0f, 1.0f, 1.0f, 1.0f);
};
