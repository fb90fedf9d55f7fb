// How the terrain's tile grid is cut into patches for drawing, and the bytes of their buffers:
// square patches of 16 x 16 tiles, narrower along the map's right (x) and far (z) edges, one vertex
// per grid point of a patch and, for each distinct patch size, one list of 16-bit indices shared by
// every patch of that size. The device-backed renderer keeps one layout and fills its buffers from
// it; the layout itself touches no device.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Math/Size.h"
#include "Core/Type/FixedVector.h"

#include <cstdint>

class TerrainRenderSurface;

class TerrainPatchLayout
{
public:
    // Tiles along a full patch's side; also the divisor of the patch texture coordinates.
    static constexpr int32_t kPatchSize = 16;
    // Tiles between neighbouring vertices.
    static constexpr int32_t kVertexStep = 1;
    // Full, narrow right edge, short far edge, corner.
    static constexpr int32_t kMaxTileSizes = 4;

    // One grid point of a patch: 56 bytes of little-endian floats, at the effect locations
    // inPosition, inNormal, inTangent, inTexCoord0 and inTexCoord1.
    struct Vertex
    {
        // World (x, height, z) of the grid point.
        float position[3];
        float normal[3];
        // The grid tangent, then 1.0.
        float tangent[4];
        // u = x / (gridWidth - 1), v = 1 - z / (gridHeight - 1): the splat texture's first row lies
        // along the far edge.
        float mapTexCoord[2];
        // The offsets from the patch's tile origin over kPatchSize.
        float patchTexCoord[2];
    };
    static constexpr int32_t kVertexSize = 56;
    using TileSizes = FixedVector<Size, kMaxTileSizes>;

    // Lays out the patches of a map of tileCounts tiles (none for a count that is not positive).
    void Setup(const Size& tileCounts);
    // No patches.
    void Clear();

    const Size& GetTileCounts() const { return tileCounts; }
    // Columns ceil(width / 16) by rows ceil(height / 16).
    const Size& GetPatchCounts() const { return patchCounts; }
    int32_t GetPatchCount() const { return patchCounts.width * patchCounts.height; }
    bool IsPatchCoordValid(const Point& patchCoord) const;
    // x + y x columns; no check.
    int32_t GetPatchIndex(const Point& patchCoord) const { return patchCoord.x + patchCoord.y * patchCounts.width; }
    // (index mod columns, index div columns); (0, 0) without patches.
    Point GetPatchCoord(int32_t patchIndex) const;
    // The patch's first tile: the patch coordinate times 16.
    static Point GetPatchTileOrigin(const Point& patchCoord);
    // 16 x 16, cut to the tiles left along the right and far edges.
    Size GetPatchTileSize(const Point& patchCoord) const;
    // The patch that holds the tile: floor(tile / 16) per axis; no check.
    static Point GetPatchCoordOfTile(const Point& tileCoord);
    // The distinct patch sizes in the order their first patch comes in patch index order.
    const TileSizes& GetTileSizes() const { return tileSizes; }
    // The entry of tileSizes that is the size, -1 for none.
    int32_t FindTileSize(const Size& tileSize) const;

    // (ceil(width / step) + 1) x (ceil(height / step) + 1).
    static int32_t GetVertexCount(const Size& tileSize);
    // ceil(width / step) x ceil(height / step) x 2.
    static int32_t GetTriangleCount(const Size& tileSize);

    // The vertices of the patch, vertexCount of them, at index ix + iy x (columns of vertices).
    // False, nothing written, when the count is not the patch's.
    bool WriteVertices(const TerrainRenderSurface& surface, const Point& patchCoord, Vertex* vertices,
                       int32_t vertexCount) const;
    // The triangle list of a patch of tileSize: cell (x, y) at (y x width + x) x 6, its two
    // triangles (x, y + 1), (x + 1, y + 1), (x + 1, y) and (x, y + 1), (x + 1, y), (x, y), where
    // vertex (a, b) is a + b x (width + 1). False, nothing written, when indexCount is not
    // 3 x GetTriangleCount or a vertex would not fit 16 bits.
    static bool WriteIndices(const Size& tileSize, uint16_t* indices, int32_t indexCount);

    // The patches holding any tile from firstTile to lastTile (both included), cut to the grid;
    // false when none of them lies inside.
    bool GetPatchRange(const Point& firstTile, const Point& lastTile, Point& firstPatch, Point& lastPatch) const;

private:
    Size tileCounts;
    Size patchCounts;
    TileSizes tileSizes;
};

static_assert(sizeof(TerrainPatchLayout::Vertex) == TerrainPatchLayout::kVertexSize, "the terrain's vertex");
