/*
 * Archives the layout of a grid, checks that its cells can be used and hands each brush the pixel
 * rectangle of its cell. CheckCells and Setup build the same AtlasGrid from the fields, so the
 * cells checked are the cells bound. BrushAnimation::Load calls CheckCells before Setup, which
 * itself checks no coordinates. Setup takes the texture, and ReleaseTexture must give it back
 * before the atlas is destroyed.
 */
#include "Core/Render/Brush/BrushAtlas.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/Rect.h"
#include "Core/Render/Brush/Brush.h"
#include "Core/Render/Texture/AtlasGrid.h"
#include "Core/Render/Texture/TextureId.h"
#include "Core/Render/Texture/TextureSystem.h"

#include <limits>

namespace
{
AtlasGrid MakeGrid(const BrushAtlas& atlas)
{
    AtlasGrid grid;
    grid.startTopLeft = atlas.startTopLeft;
    grid.cellSize = atlas.size;
    grid.stride = atlas.stride;
    grid.columnCount = atlas.columnCount;
    grid.rowCount = atlas.rowCount;
    grid.isRowFirst = atlas.cacheRowFirst;
    return grid;
}

bool FitsPixelCoordinate(int64_t value)
{
    // Both ends are included: 2147483647 fits, 2147483648 does not.
    return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
}
}

DEFINE_READ_WRITE_THROUGH_VISIT(BrushAtlas)

template <typename Io>
void BrushAtlas::Visit(Io& io)
{
    io.String("textureName", textureName.GetBuffer(), textureName.Capacity());
    io.Int("columnCount", columnCount);
    io.Int("rowCount", rowCount);
    io.Bool("cacheRowFirst", cacheRowFirst);
    io.Point("startTopLeft", startTopLeft);
    io.Size("size", size);
    io.Size("stride", stride);
    if (!io.IsReading() && io.archive.IsMeta())
        WriteTextureIdMetaLine(io.archive, textureName);
}

bool BrushAtlas::CheckCells(int32_t cellCount, const char* fileName) const
{
    // No cells need no grid, so an animation of 0 frames passes even with zero columns and rows.
    if (cellCount < 1)
        return true;
    // Only the count the walk wraps at is tested: 4 columns and 0 rows pass when row first but are
    // reported when column first.
    const int32_t lineCount = cacheRowFirst ? columnCount : rowCount;
    if (lineCount < 1)
    {
        REPORT_ERROR("BrushAtlas without cells to a line { File:%s ColumnCount:%d RowCount:%d RowFirst:%d }", fileName,
                     columnCount, rowCount, cacheRowFirst ? 1 : 0);
        return false;
    }
    // Checked cell by cell: the load allows a few thousand cells at most, walked once.
    const AtlasGrid grid = MakeGrid(*this);
    for (int32_t index = 0; index < cellCount; ++index)
    {
        const AtlasGrid::PixelRect cell = grid.CellPixels(index);
        if (!FitsPixelCoordinate(cell.left) || !FitsPixelCoordinate(cell.top) || !FitsPixelCoordinate(cell.right) ||
            !FitsPixelCoordinate(cell.bottom))
        {
            REPORT_ERROR("BrushAtlas cell beyond the pixel coordinates { File:%s Cell:%d }", fileName, index);
            return false;
        }
    }
    return true;
}

void BrushAtlas::Setup(DynamicArray<Brush>& brushes, const char* referrer)
{
    ASSERT_AS(texture == nullptr, "texture == NULL");
    // A texture already held is kept rather than requested again. Without a texture system it
    // stays null, yet the brushes still get their cells.
    if (texture == nullptr && g_textureSystem != nullptr)
        texture = g_textureSystem->FindOrLoadTexture(textureName, referrer, TexturePoolType::BrushMainView,
                                                     MakeTextureQualityGroup(0), false, false);
    const AtlasGrid grid = MakeGrid(*this);
    for (int32_t i = 0; i < brushes.Count(); ++i)
    {
        const AtlasGrid::PixelRect cell = grid.CellPixels(i);
        // The casts lose nothing for cells that CheckCells has passed.
        brushes[i].SetAtlas(this, Rect(static_cast<int32_t>(cell.left), static_cast<int32_t>(cell.top),
                                       static_cast<int32_t>(cell.right), static_cast<int32_t>(cell.bottom)));
    }
}

void BrushAtlas::ReleaseTexture()
{
    if (texture != nullptr && ASSERT(g_textureSystem != NULL))
        g_textureSystem->ReleaseTexture(texture);
    // Cleared in every case, so a second call does nothing and the destructor's check holds.
    texture = nullptr;
}
