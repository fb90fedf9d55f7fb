// What the main view window hands the main view for one frame, and the scene passes keep a copy
// of.
#pragma once

#include "Core/Math/Point.h"

#include <cstdint>

class Painter;

struct MainViewRenderParams
{
    // Copied from the window's render parameters; the view only carries it.
    uint8_t windowByte = 0;
    // The frame is one tile of a tiled screenshot: viewportTile holds the tile's column and row,
    // then the columns and rows of the tiling.
    bool isViewportTiled = false;
    int32_t viewportTile[4] = {0, 0, 0, 0};
    // Seconds since the previous frame.
    float timeElapsed = 0.0f;
    // The window's painter, which the overlays paint with; not owned.
    Painter* painter = nullptr;
    Point cursorPosition{0, 0};
    // The cursor is over the 3D view, not over a window of the heads-up display, and no input
    // capture or camera turn is active.
    bool isCursorOverView = false;
};
