// The terrain's geometry on OpenGL (stands in for D3D9TerrainSurface): the patch layout of the
// renderer's terrain surface, one GlTerrainSurfacePatch per patch with its static vertex buffer and
// bounds, and one static 16-bit index buffer per distinct patch size, shared by every patch of that
// size. Patches draw through one vertex array of its own: a patch sets its vertex buffer, the caller
// sets the index buffer only when it changes. The layout outlives a device loss; the buffers do not.
#pragma once

#include "Core/Math/Point.h"
#include "Core/Math/Size.h"
#include "Core/Render/Terrain/TerrainPatchLayout.h"
#include "Core/Type/DynamicGrid.h"
#include "Core/Type/FixedVector.h"
#include "CorePlatform/OpenGl/GlTerrainSurfacePatch.h"

#include <cstdint>

class TerrainRenderSurface;

class GlTerrainSurface
{
public:
    struct IndexBuffer
    {
        Size tileSize;
        uint32_t buffer = 0;
    };

    explicit GlTerrainSurface(const TerrainRenderSurface& terrainSurface);
    // The buffers are released by now (reported otherwise).
    ~GlTerrainSurface();
    GlTerrainSurface(const GlTerrainSurface&) = delete;
    GlTerrainSurface& operator=(const GlTerrainSurface&) = delete;

    // Lays out the patches of the surface's tile counts ("D3D9Terrain: Creating %d x %d Patches.")
    // and makes their buffers.
    void Create();
    // Every patch's vertex buffer and the shared index buffers from the kept layout.
    void CreateBuffers();
    void DestroyBuffers();
    // The buffers, then the layout: no patch is left.
    void Destroy();

    const TerrainPatchLayout& GetLayout() const { return layout; }
    int32_t GetPatchCount() const { return layout.GetPatchCount(); }
    // The index is checked by the grid.
    const GlTerrainSurfacePatch& GetPatch(int32_t patchIndex) const { return patches[patchIndex]; }
    // The shared index buffer of the size, 0 for none.
    uint32_t GetIndexBuffer(const Size& tileSize) const;
    int32_t GetIndexBufferCount() const { return indexBuffers.Count(); }

    // Binds the patches' vertex array; the draws of patches go between this and EndPatches.
    void BeginPatches();
    void EndPatches();
    // The index buffer of the patches drawn next.
    void SetIndices(uint32_t indexBuffer);
    // One patch with the index buffer of its size already set.
    void RenderPatch(const GlTerrainSurfacePatch& patch);
    // Rebuilds the vertex buffers and bounds of the patches holding the tiles, inside the grid only.
    void UpdatePatchHeights(const Point& firstTile, const Point& lastTile);

private:
    static uint32_t CreateIndexBuffer(const Size& tileSize);

    const TerrainRenderSurface& terrainSurface;
    TerrainPatchLayout layout;
    DynamicGrid<GlTerrainSurfacePatch> patches;
    FixedVector<IndexBuffer, TerrainPatchLayout::kMaxTileSizes> indexBuffers;
    uint32_t vertexArray = 0;
};
