#include "Game/AI/NavMesh/NavMeshCustomBlockedGrid.h"

void NavMeshCustomBlockedGrid::Read(Archive& archive)
{
    ReadDynamicGrid(archive, tiles);
}

void NavMeshCustomBlockedGrid::Write(Archive& archive)
{
    int32_t width = tiles.Width();
    int32_t height = tiles.Height();
    archive.WriteInt("width", width);
    archive.WriteInt("height", height);
    for (int32_t x = 0; x < width; ++x)
    {
        for (int32_t y = 0; y < height; ++y)
            archive.WriteObject("element", Tile(x, y));
    }
}

void NavMeshCustomBlockedGrid::Clear()
{
    tiles.SetSize(Size());
}

void NavMeshCustomBlockedGrid::SetTileCounts(const Size& tileCounts)
{
    tiles.SetSize(tileCounts);
}
