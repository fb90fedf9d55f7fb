/*
 * Cuts a tile grid into patches and writes the vertex and index data they are drawn from. Setup
 * fixes the grid and collects the distinct patch sizes; the patch queries then work out origins
 * and sizes from the stored counts, so no patch is kept as an object. Vertices are written per
 * patch but indices per size, and the two fit together because both number a patch's points row by
 * row along x.
 */
#include "Core/Render/Terrain/TerrainPatchLayout.h"

#include "Core/Math/Vector3.h"
#include "Core/Render/Terrain/TerrainRenderSurface.h"
#include "Core/Utility/Output.h"

#include <algorithm>

namespace
{
// ceil(count / divisor) for a count of 0 or more.
int32_t CeilDivide(int32_t count, int32_t divisor)
{
    // With a divisor of 16, 32 tiles give 47 / 16 = 2 patches and 33 give 48 / 16 = 3.
    return (count + divisor - 1) / divisor;
}

// floor(value / divisor) for any value: tiles left of the map lie in patches of negative coordinates.
int32_t FloorDivide(int32_t value, int32_t divisor)
{
    // Integer division rounds toward zero, hence the detour for negative values: by 16, -1 and -16
    // both give -1, while -17 gives -(16 / 16) - 1 = -2. Adding 1 before the negation also keeps
    // the lowest int32_t from overflowing.
    return value >= 0 ? value / divisor : -((-(value + 1)) / divisor) - 1;
}

float PatchTexCoordOf(int32_t localTiles)
{
    return static_cast<float>(localTiles) / static_cast<float>(TerrainPatchLayout::kPatchSize);
}

// A grid point's share of its side, 0 when the side has no extent.
float MapTexCoordOf(int32_t point, int32_t pointCount)
{
    // A side of n points has n - 1 steps, so the last point lands exactly on 1.
    const int32_t divisor = pointCount - 1;
    return divisor > 0 ? static_cast<float>(point) / static_cast<float>(divisor) : 0.0f;
}
}

void TerrainPatchLayout::Setup(const Size& newTileCounts)
{
    Clear();
    if (newTileCounts.width <= 0 || newTileCounts.height <= 0)
        return;
    tileCounts = newTileCounts;
    patchCounts = Size(CeilDivide(tileCounts.width, kPatchSize), CeilDivide(tileCounts.height, kPatchSize));
    const int32_t patchCount = GetPatchCount();
    // A map of 40 x 20 tiles has 3 x 2 patches, which yield the sizes 16 x 16, 8 x 16, 16 x 4 and
    // 8 x 4. Each axis knows only a full and a cut length, so four entries are enough.
    for (int32_t i = 0; i < patchCount; ++i)
    {
        const Size tileSize = GetPatchTileSize(GetPatchCoord(i));
        if (FindTileSize(tileSize) < 0)
            tileSizes.PushBack(tileSize);
    }
}

void TerrainPatchLayout::Clear()
{
    tileCounts = Size();
    patchCounts = Size();
    tileSizes.Clear();
}

bool TerrainPatchLayout::IsPatchCoordValid(const Point& patchCoord) const
{
    return patchCoord.x >= 0 && patchCoord.x < patchCounts.width && patchCoord.y >= 0 &&
           patchCoord.y < patchCounts.height;
}

Point TerrainPatchLayout::GetPatchCoord(int32_t patchIndex) const
{
    if (patchCounts.width <= 0)
        return Point(0, 0);
    return Point(patchIndex % patchCounts.width, patchIndex / patchCounts.width);
}

Point TerrainPatchLayout::GetPatchTileOrigin(const Point& patchCoord)
{
    return Point(patchCoord.x * kPatchSize, patchCoord.y * kPatchSize);
}

Size TerrainPatchLayout::GetPatchTileSize(const Point& patchCoord) const
{
    const Point origin = GetPatchTileOrigin(patchCoord);
    // Meant for coordinates inside the grid: on a map 40 tiles wide, column 2 has 40 - 32 = 8
    // tiles, but column 3 would give 40 - 48 = -8.
    return Size(std::min(kPatchSize, tileCounts.width - origin.x), std::min(kPatchSize, tileCounts.height - origin.y));
}

Point TerrainPatchLayout::GetPatchCoordOfTile(const Point& tileCoord)
{
    return Point(FloorDivide(tileCoord.x, kPatchSize), FloorDivide(tileCoord.y, kPatchSize));
}

int32_t TerrainPatchLayout::FindTileSize(const Size& tileSize) const
{
    for (int32_t i = 0; i < tileSizes.Count(); ++i)
    {
        if (tileSizes[i] == tileSize)
            return i;
    }
    return -1;
}

int32_t TerrainPatchLayout::GetVertexCount(const Size& tileSize)
{
    return (CeilDivide(tileSize.width, kVertexStep) + 1) * (CeilDivide(tileSize.height, kVertexStep) + 1);
}

int32_t TerrainPatchLayout::GetTriangleCount(const Size& tileSize)
{
    return CeilDivide(tileSize.width, kVertexStep) * CeilDivide(tileSize.height, kVertexStep) * 2;
}

bool TerrainPatchLayout::WriteVertices(const TerrainRenderSurface& surface, const Point& patchCoord, Vertex* vertices,
                                       int32_t vertexCount) const
{
    const Size tileSize = GetPatchTileSize(patchCoord);
    const int32_t xVertexCount = CeilDivide(tileSize.width, kVertexStep) + 1;
    const int32_t yVertexCount = CeilDivide(tileSize.height, kVertexStep) + 1;
    if (!ASSERT_AS(xVertexCount * yVertexCount == vertexCount, "xVertexCount * yVertexCount == vertexCount") ||
        !ASSERT(vertices != nullptr))
        return false;
    const Point origin = GetPatchTileOrigin(patchCoord);
    const Size& gridSize = surface.GetHeightGridSize();
    for (int32_t ix = 0; ix < xVertexCount; ++ix)
    {
        for (int32_t iy = 0; iy < yVertexCount; ++iy)
        {
            // The cut keeps the last vertex on the patch's edge when the step does not divide the
            // size; with a step of 1 it changes nothing.
            const int32_t localX = std::min(kVertexStep * ix, tileSize.width);
            const int32_t localY = std::min(kVertexStep * iy, tileSize.height);
            // Neighbouring patches both write the points of their common edge: ix 16 of column 0
            // and ix 0 of column 1 are both grid x 16. Reading them from the same surface point
            // makes the edges meet without a gap, while patchTexCoord is 1 on one side and 0 on
            // the other.
            const Point gridPoint(origin.x + localX, origin.y + localY);
            const Vector3 normal = surface.GetGridNormal(gridPoint);
            const Vector3 tangent = surface.GetGridTangent(gridPoint);
            Vertex& vertex = vertices[ix + iy * xVertexCount];
            vertex.position[0] = static_cast<float>(gridPoint.x);
            vertex.position[1] = surface.GetGridHeight(gridPoint);
            vertex.position[2] = static_cast<float>(gridPoint.y);
            vertex.normal[0] = normal.x;
            vertex.normal[1] = normal.y;
            vertex.normal[2] = normal.z;
            vertex.tangent[0] = tangent.x;
            vertex.tangent[1] = tangent.y;
            vertex.tangent[2] = tangent.z;
            vertex.tangent[3] = 1.0f;
            vertex.mapTexCoord[0] = MapTexCoordOf(gridPoint.x, gridSize.width);
            vertex.mapTexCoord[1] = 1.0f - MapTexCoordOf(gridPoint.y, gridSize.height);
            vertex.patchTexCoord[0] = PatchTexCoordOf(localX);
            vertex.patchTexCoord[1] = PatchTexCoordOf(localY);
        }
    }
    return true;
}

bool TerrainPatchLayout::WriteIndices(const Size& tileSize, uint16_t* indices, int32_t indexCount)
{
    // Counts single tiles and leaves kVertexStep out, so these indices match GetVertexCount and
    // GetTriangleCount only while the step is 1.
    const int32_t triCount = tileSize.width * tileSize.height * 2;
    const int32_t rowVertexCount = tileSize.width + 1;
    // Vertex numbers start at 0, so 65536 vertices still fit, the last being 65535; a full patch
    // has 17 x 17 = 289.
    if (!ASSERT(tileSize.width > 0 && tileSize.height > 0) || !ASSERT_AS(indexCount == triCount * 3, "triCount * 3") ||
        !ASSERT(rowVertexCount * (tileSize.height + 1) <= 65536) || !ASSERT(indices != nullptr))
        return false;
    const auto vertex = [rowVertexCount](int32_t a, int32_t b) {
        return static_cast<uint16_t>(a + b * rowVertexCount);
    };
    for (int32_t x = 0; x < tileSize.width; ++x)
    {
        for (int32_t y = 0; y < tileSize.height; ++y)
        {
            const int32_t iIndex = (y * tileSize.width + x) * 6;
            if (!ASSERT_AS(iIndex + 6 <= triCount * 3, "iIndex + 6 <= triCount * 3"))
                return false;
            uint16_t* cell = indices + iIndex;
            // Both triangles share the diagonal from (x, y + 1) to (x + 1, y) and wind the same
            // way, so culling treats them alike. Cell (0, 0) of a full patch becomes 17, 18, 1 and
            // 17, 1, 0.
            cell[0] = vertex(x, y + 1);
            cell[1] = vertex(x + 1, y + 1);
            cell[2] = vertex(x + 1, y);
            cell[3] = vertex(x, y + 1);
            cell[4] = vertex(x + 1, y);
            cell[5] = vertex(x, y);
        }
    }
    return true;
}

bool TerrainPatchLayout::GetPatchRange(const Point& firstTile, const Point& lastTile, Point& firstPatch,
                                       Point& lastPatch) const
{
    const Point first = GetPatchCoordOfTile(firstTile);
    const Point last = GetPatchCoordOfTile(lastTile);
    // Clipping relies on the floor division above: tiles -5 to -1 give patch -1 and are rejected,
    // where rounding toward zero would have put them in patch 0. Without patches the upper bound
    // is -1, so the test below fails too, and both outputs keep their old values.
    const Point from(std::max(first.x, 0), std::max(first.y, 0));
    const Point to(std::min(last.x, patchCounts.width - 1), std::min(last.y, patchCounts.height - 1));
    if (from.x > to.x || from.y > to.y)
        return false;
    firstPatch = from;
    lastPatch = to;
    return true;
}
