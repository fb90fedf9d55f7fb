// Equally sized cells laid out on a texture: the first cell's top-left pixel, the size of a cell
// and the step to the next column and the next row. The cells are counted row first (wrapping
// after columnCount cells) or column first (wrapping after rowCount cells). Flip-books and brush
// atlases both walk their frames through it.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Math/Size.h"
#include "Core/Render/Uv.h"

#include <cstdint>

struct AtlasGrid
{
    // The pixel rectangle of one cell; 64 bits wide, so that far cells of data-given strides
    // cannot overflow.
    struct PixelRect
    {
        int64_t left = 0;
        int64_t top = 0;
        int64_t right = 0;
        int64_t bottom = 0;
    };

    // The cell's pixel rectangle. A line count below 1 is reported and taken as 1.
    PixelRect CellPixels(int32_t index) const;
    // The cell as texture coordinates of a texture of textureSize pixels; a texture without
    // pixels is reported and gives the whole texture.
    UvRect CellUvRect(int32_t index, const Size& textureSize) const;

    Point startTopLeft;
    Size cellSize;
    Size stride;
    int32_t columnCount = 1;
    int32_t rowCount = 1;
    bool isRowFirst = true;
};
