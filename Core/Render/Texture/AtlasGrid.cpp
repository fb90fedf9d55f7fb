/*
 * Turns a cell's running index into its column and row, then into pixels and from there into
 * texture coordinates.
 */
#include "Core/Render/Texture/AtlasGrid.h"

#include "Core/Utility/Output.h"

AtlasGrid::PixelRect AtlasGrid::CellPixels(int32_t index) const
{
    const int32_t lineCount = isRowFirst ? columnCount : rowCount;
    const int64_t cellsPerLine = ASSERT_AS(lineCount > 0, "lineCount > 0") ? lineCount : 1;
    // With columnCount 4 and row first, index 6 gives along 2 and across 1: column 2 of row 1.
    // Column first with rowCount 4 gives column 1 of row 2.
    const int64_t along = index % cellsPerLine;
    const int64_t across = index / cellsPerLine;
    const int64_t column = isRowFirst ? along : across;
    const int64_t row = isRowFirst ? across : along;
    PixelRect rect;
    rect.left = int64_t(startTopLeft.x) + column * stride.width;
    rect.top = int64_t(startTopLeft.y) + row * stride.height;
    rect.right = rect.left + cellSize.width;
    rect.bottom = rect.top + cellSize.height;
    return rect;
}

UvRect AtlasGrid::CellUvRect(int32_t index, const Size& textureSize) const
{
    // Checked before the divisions below, which need sides above 0.
    if (!ASSERT_AS(textureSize.width > 0 && textureSize.height > 0, "textureSize != Size(0,0)"))
        return UvRect();
    const PixelRect pixels = CellPixels(index);
    const double width = textureSize.width;
    const double height = textureSize.height;
    return UvRect(float(double(pixels.left) / width), float(double(pixels.top) / height),
                  float(double(pixels.right) / width), float(double(pixels.bottom) / height));
}
