/*
 * Holds the place, vertex buffer and culling bounds of one terrain patch. Setup fixes the tile
 * range and counts, CreateVertexBuffer then uploads the surface's current heights, and
 * ReleaseVertexBuffer must run before the buffer is rebuilt or the patch destroyed.
 */
#include "CorePlatform/OpenGl/GlTerrainSurfacePatch.h"

#include "Core/Render/Terrain/TerrainRenderSurface.h"
#include "Core/Utility/Output.h"
#include "CorePlatform/OpenGl/GlResult.h"

#include <epoxy/gl.h>
#include <vector>

GlTerrainSurfacePatch::~GlTerrainSurfacePatch()
{
    ASSERT_AS(vertexBuffer == 0, "vertexBuffer == NULL");
}

void GlTerrainSurfacePatch::Setup(const TerrainPatchLayout& layout, const Point& coord,
                                  const TerrainRenderSurface& surface)
{
    patchCoord = coord;
    tileOrigin = TerrainPatchLayout::GetPatchTileOrigin(coord);
    tileSize = layout.GetPatchTileSize(coord);
    vertexCount = TerrainPatchLayout::GetVertexCount(tileSize);
    triCount = TerrainPatchLayout::GetTriangleCount(tileSize);
    // Reads tileOrigin and tileSize, so it comes after both are set.
    ComputeBounds(surface);
}

void GlTerrainSurfacePatch::CreateVertexBuffer(const TerrainPatchLayout& layout, const TerrainRenderSurface& surface)
{
    // vertexSize is both the upload's byte count per vertex and the draw's stride, so it must
    // match the struct written below. An existing buffer is refused, since its name would be
    // overwritten and never deleted.
    if (!ASSERT_AS(vertexSize == int32_t(sizeof(TerrainPatchLayout::Vertex)),
                   "D3DXGetFVFVertexSize(vertexFVF) == vertexSize") ||
        !ASSERT_AS(vertexBuffer == 0, "vertexBuffer == NULL"))
        return;
    std::vector<TerrainPatchLayout::Vertex> vertices(static_cast<size_t>(vertexCount));
    // A patch whose vertices do not fit its counts keeps no buffer rather than one of stray bytes.
    if (!layout.WriteVertices(surface, patchCoord, vertices.data(), vertexCount))
        return;
    GL_CHECK(glGenBuffers(1, &vertexBuffer));
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    GL_CHECK(
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(int64_t(vertexCount) * vertexSize), vertices.data(), GL_STATIC_DRAW));
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void GlTerrainSurfacePatch::ReleaseVertexBuffer()
{
    if (vertexBuffer != 0)
        glDeleteBuffers(1, &vertexBuffer);
    // 0 marks the buffer as gone, so a second release deletes nothing.
    vertexBuffer = 0;
}

void GlTerrainSurfacePatch::ComputeBounds(const TerrainRenderSurface& surface)
{
    boundingSphere = Circle();
    boundingBox = Box();
    surface.ComputeBounds(tileOrigin, tileSize, boundingSphere, boundingBox);
}
