// The ground of a map: a rectangle of square tiles of side 1 in the x-z plane
// with one height at every tile corner, filled from two items of the map's
// world package. It answers the height queries of the simulation, so its
// heights are exact 0.01 steps and every query is plain single precision.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Math/Size.h"
#include "Core/Math/Vector3.h"
#include "Core/Type/DynamicGrid.h"

#include <cstdint>

class WorldPackage;

class TerrainSurface
{
public:
    static constexpr const char* kPropertiesItemName = "terrainSurface.terrainSurface";
    // Raw little-endian 16-bit heights, (width + 1) x (height + 1) of them, row z = 0 first.
    static constexpr const char* kHeightGridItemName = "terrainHeightGrid.terrainHeightGrid";
    // The bytes of the height grid of tileCounts tiles.
    static int64_t HeightGridBytes(const Size& tileCounts);
    // A stored height v stands for v x kHeightStep world units.
    static constexpr float kHeightStep = 0.01f;
    // The most tiles along either side: a grid read from data is bounded so.
    static constexpr int32_t kMaxTileCount = kMaxGridReadSide;

    TerrainSurface() = default;
    TerrainSurface(const TerrainSurface&) = delete;
    TerrainSurface& operator=(const TerrainSurface&) = delete;

    // Reads "tileCounts" and "minCameraY" from the package's properties item; a missing item
    // leaves both as they were. Tile counts outside 0 .. kMaxTileCount, or more than the package's
    // height grid holds, are reported and read as 0.
    void LoadProperties(const WorldPackage& worldPackage);
    // Sizes the grid to tileCounts (which must be the surface's own), then fills it from the height
    // grid item. Every height is 0 when the item is missing or its size does not match (reported).
    void LoadHeightGrid(const Size& tileCounts, const WorldPackage& worldPackage);
    // Sizes the grid to (width + 1) x (height + 1) corners with every height 0. Counts other than
    // the surface's own, or not positive, are reported and leave the grid empty; false then.
    bool SetTileCounts(const Size& tileCounts);
    // No tiles and no heights, as before a load: the world unloads its package.
    void Clear();

    const Size& GetTileCounts() const { return _tileCounts; }
    float GetMinCameraY() const { return minCameraY; }
    const Size& GetHeightGridSize() const { return heightGrid.GetSize(); }

    bool IsHeightCoordValid(const Point& heightCoord) const;
    // The height at a tile corner; a corner outside the grid is reported and gives 0.
    float GetGridHeight(const Point& heightCoord) const;
    // The height at a ground position, on the tile's two triangles split from (x + 1, z) to
    // (x, z + 1); 0 off the tiles, the far edges included. Never reports.
    float GetHeight(float x, float z) const;
    bool ContainsTile(float x, float z) const;
    // Whether position's x and z fall on a cell of a grid of size (callers pass grids of their own).
    static bool ContainsPosition(const Vector3& position, const Size& size);
    // The middle of the surface on the ground.
    Vector3 GetCenter() const;
    // The mean of the tile's four corner positions.
    Vector3 GetTileCenter(const Point& tileCoord) const;

private:
    // The size of the package's height grid item, -1 when it has none.
    static int64_t HeightGridBytesInPackage(const WorldPackage& worldPackage);
    // The corner position (x, height, z).
    Vector3 GetGridPosition(int32_t x, int32_t z) const;

    Size _tileCounts;
    float minCameraY = 0.0f;
    DynamicGrid<uint16_t> heightGrid;
};
