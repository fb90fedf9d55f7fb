// A map's custom blocked grid, the world package item "navMeshCustomBlockedGrid": a grid of tiles,
// normally of the terrain's tile counts, whose blocked triangles the navigation mesh marks blocked.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Size.h"
#include "Core/Type/DynamicGrid.h"
#include "Game/AI/NavMesh/NavMeshCustomBlockedTile.h"

#include <cstdint>

class NavMeshCustomBlockedGrid : public Archivable
{
public:
    static constexpr const char* kItemName = "navMeshCustomBlockedGrid.navMeshCustomBlockedGrid";

    NavMeshCustomBlockedGrid() = default;
    NavMeshCustomBlockedGrid(const NavMeshCustomBlockedGrid&) = delete;
    NavMeshCustomBlockedGrid& operator=(const NavMeshCustomBlockedGrid&) = delete;

    // "width", "height", then every tile under "element", column by column from x = 0. A size out
    // of range, or larger than the data left, is reported and reads as an empty grid.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // No tiles.
    void Clear();
    // Width x height; a grid of no tiles blocks nothing.
    void SetTileCounts(const Size& tileCounts);
    const Size& TileCounts() const { return tiles.GetSize(); }
    NavMeshCustomBlockedTile& Tile(int32_t x, int32_t y) { return tiles[x + y * tiles.Width()]; }
    const NavMeshCustomBlockedTile& Tile(int32_t x, int32_t y) const { return tiles[x + y * tiles.Width()]; }

private:
    DynamicGrid<NavMeshCustomBlockedTile> tiles;

    template <typename Io>
    void Visit(Io& io);
};
