// One patch of the terrain on OpenGL (stands in for D3D9TerrainSurfacePatch): its place in the
// patch grid and in tiles, its vertex and triangle counts, its static vertex buffer of one
// TerrainPatchLayout::Vertex per grid point, and the bounding sphere and box the renderer culls by.
#pragma once

#include "Core/Math/Box.h"
#include "Core/Math/Circle.h"
#include "Core/Math/Point.h"
#include "Core/Math/Size.h"
#include "Core/Render/Terrain/TerrainPatchLayout.h"

#include <cstdint>

class TerrainRenderSurface;

class GlTerrainSurfacePatch
{
public:
    GlTerrainSurfacePatch() = default;
    // The vertex buffer is released by now (reported otherwise).
    ~GlTerrainSurfacePatch();
    GlTerrainSurfacePatch(const GlTerrainSurfacePatch&) = delete;
    GlTerrainSurfacePatch& operator=(const GlTerrainSurfacePatch&) = delete;

    // The patch at patchCoord of the layout, its bounds from the surface.
    void Setup(const TerrainPatchLayout& layout, const Point& patchCoord, const TerrainRenderSurface& surface);
    // The vertex buffer from the surface's current heights; it must not exist yet.
    void CreateVertexBuffer(const TerrainPatchLayout& layout, const TerrainRenderSurface& surface);
    void ReleaseVertexBuffer();
    void ComputeBounds(const TerrainRenderSurface& surface);

    int32_t patchSize = TerrainPatchLayout::kPatchSize;
    int32_t vertexStep = TerrainPatchLayout::kVertexStep;
    int32_t vertexSize = TerrainPatchLayout::kVertexSize;
    Point patchCoord;
    Point tileOrigin;
    Size tileSize;
    int32_t vertexCount = 0;
    int32_t triCount = 0;
    // The OpenGL buffer's name, 0 for none.
    uint32_t vertexBuffer = 0;
    // The name of the shared index buffer of its tile size while the buffers exist, else 0: kept
    // here so that sorting and drawing the visible patches look up no buffer.
    uint32_t indexBuffer = 0;
    Circle boundingSphere;
    Box boundingBox;
};
