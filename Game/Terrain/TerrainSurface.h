// The ground of a map: a rectangle of square tiles of side 1 in the x-z plane
// with one height at every tile corner, filled from two items of the map's
// world package. It answers the height queries of the simulation, so its
// heights are exact 0.01 steps and every query is plain single precision. The renderer reads it
// as its TerrainRenderSurface.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Math/PointRange.h"
#include "Core/Math/Size.h"
#include "Core/Math/Vector3.h"
#include "Core/Render/Terrain/TerrainRenderSurface.h"
#include "Core/Type/DynamicGrid.h"
#include "Game/Terrain/TerrainRayHit.h"

#include <cstdint>

class Box;
class Circle;
struct Ray;
class WorldPackage;

class TerrainSurface final : public TerrainRenderSurface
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

    const Size& GetTileCounts() const override { return _tileCounts; }
    // Moves on at every load, resize and clear: an answer kept from an earlier count may be
    // another ground's.
    uint32_t GetChangeCount() const { return changeCount; }
    float GetMinCameraY() const { return minCameraY; }
    const Size& GetHeightGridSize() const override { return heightGrid.GetSize(); }

    bool IsHeightCoordValid(const Point& heightCoord) const;
    // Whether the tile lies on the surface: 0 .. width - 1 by 0 .. height - 1.
    bool IsTileCoordValid(const Point& tileCoord) const;
    // The height at a tile corner; a corner outside the grid is reported and gives 0.
    float GetGridHeight(const Point& heightCoord) const override;
    // The height at a ground position, on the tile's two triangles split from (x + 1, z) to
    // (x, z + 1); 0 off the tiles, the far edges included. Never reports.
    float GetHeight(float x, float z) const;
    bool ContainsTile(float x, float z) const;
    // The cell of a grid of size under (x, z), false when there is none. Compared as floats before
    // any conversion, so a position far outside, or not a number, never reaches an integer it does
    // not fit.
    static bool FindCell(float x, float z, const Size& size, Point& cell);
    // Whether position's x and z fall on a cell of a grid of size (callers pass grids of their own).
    static bool ContainsPosition(const Vector3& position, const Size& size);
    // The middle of the surface on the ground.
    Vector3 GetCenter() const override;
    // The mean of the tile's four corner positions.
    Vector3 GetTileCenter(const Point& tileCoord) const;
    // The position of a corner of the tile at coord: 0 is (x, z + 1), 1 (x + 1, z + 1), 2 (x + 1, z),
    // 3 (x, z). Another corner is reported and gives the corner (x, z).
    Vector3 GetGridPosition(const Point& coord, int32_t corner) const;
    // The unit normal at a grid vertex for the terrain's vertex buffers: that of one triangle at the
    // vertex (the one towards +x and +z, turned inwards on the far edges), not an average. (0, 0, 0)
    // for a vertex outside the grid, reported.
    Vector3 GetGridNormal(const Point& coord) const override;
    // The unit vector from the vertex to its neighbour along the grid's edge walk: +x inside, +z on
    // the far x edge, -x at the far corner, -z on the far z edge. (0, 0, 0) outside, reported.
    Vector3 GetGridTangent(const Point& coord) const override;
    // The bounds of the vertices of the tile block at origin of size tiles (both ends included): the
    // sphere and the axis-aligned box about the block's middle at half its height range. Both are
    // overwritten. A block reaching beyond the grid is reported and cut to it.
    void ComputeBounds(const Point& origin, const Size& size, Circle& sphere, Box& box) const override;
    // The tiles of a grid of size under the square of half side min(max(width, height), radius)
    // around point's x and z, into range. False, with range untouched, when the square misses the
    // grid, or the point or radius is not finite, or the radius is negative.
    static bool GetTileRangeAround(const Vector3& point, const Size& size, float radius, PointRange& range);
    // The first place where the ray meets the ground, walking the tiles from the one under its
    // origin. Nothing for a ray whose origin or direction is not finite or whose direction is zero.
    TerrainRayHit RayCast(const Ray& ray) const;
    // Tells every shader of the shader system the extent of the map in tiles (WorldRangeOfPositionX
    // and WorldRangeOfPositionZ); nothing without a shader system.
    void ApplyShaderParams() const;

private:
    // The size of the package's height grid item, -1 when it has none.
    static int64_t HeightGridBytesInPackage(const WorldPackage& worldPackage);
    // The height a grid corner holds, in world units.
    static float StoredHeight(uint16_t stored);
    // The vertex position (x, height, z).
    Vector3 GetVertexPosition(int32_t x, int32_t z) const;

    Size _tileCounts;
    float minCameraY = 0.0f;
    DynamicGrid<uint16_t> heightGrid;
    uint32_t changeCount = 0;
};
