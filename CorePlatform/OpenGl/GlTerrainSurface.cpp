/*
 * Builds the buffers of a terrain split into patches and draws them. Create lays out the grid and
 * sets up each patch, then CreateBuffers fills the vertex buffers and makes the index buffers the
 * patches share. DestroyBuffers gives back the OpenGL objects but keeps the layout, so
 * CreateBuffers can run again after it. A draw pass runs BeginPatches, then SetIndices and
 * RenderPatch as needed, then EndPatches, because the index buffer binding belongs to the vertex
 * array bound in between.
 */
#include "CorePlatform/OpenGl/GlTerrainSurface.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Render/Terrain/TerrainRenderSurface.h"
#include "Core/Utility/Output.h"
#include "CorePlatform/OpenGl/GlDrawCounts.h"
#include "CorePlatform/OpenGl/GlResult.h"
#include "CorePlatform/OpenGl/GlVertexAttribute.h"

#include <cstddef>
#include <epoxy/gl.h>
#include <vector>

namespace
{
using TerrainVertex = TerrainPatchLayout::Vertex;

// The vertex at the effect locations: inPosition 0, inNormal 1, inTexCoord0 3 (map), inTexCoord1 4
// (patch), inTangent 5.
constexpr GlVertexAttribute kGlTerrainVertexLayout[] = {
    {0, 3, GL_FLOAT, false, uint32_t(offsetof(TerrainVertex, position))},
    {1, 3, GL_FLOAT, false, uint32_t(offsetof(TerrainVertex, normal))},
    {5, 4, GL_FLOAT, false, uint32_t(offsetof(TerrainVertex, tangent))},
    {3, 2, GL_FLOAT, false, uint32_t(offsetof(TerrainVertex, mapTexCoord))},
    {4, 2, GL_FLOAT, false, uint32_t(offsetof(TerrainVertex, patchTexCoord))},
};
}

GlTerrainSurface::GlTerrainSurface(const TerrainRenderSurface& surface)
    : terrainSurface(surface)
{
}

// Frees nothing itself: DestroyBuffers or Destroy must have run while the OpenGL context was still
// there.
GlTerrainSurface::~GlTerrainSurface()
{
    ASSERT_AS(indexBuffers.Count() == 0, "indexBuffers.Count() == 0");
    ASSERT_AS(vertexArray == 0, "vertexArray == NULL");
}

void GlTerrainSurface::Create()
{
    const Size& tileCounts = terrainSurface.GetTileCounts();
    layout.Setup(tileCounts);
    const Size& patchCounts = layout.GetPatchCounts();
    OUTPUT_PRINT("D3D9Terrain: Creating %d x %d Patches.", patchCounts.width, patchCounts.height);
    patches.SetSize(patchCounts);
    for (int32_t i = 0; i < layout.GetPatchCount(); ++i)
        patches[i].Setup(layout, layout.GetPatchCoord(i), terrainSurface);
    CreateBuffers();
}

void GlTerrainSurface::CreateBuffers()
{
    const int32_t patchCount = layout.GetPatchCount();
    for (int32_t i = 0; i < patchCount; ++i)
        patches[i].CreateVertexBuffer(layout, terrainSurface);
    // Without patches no vertex array is made, and RenderPatch draws nothing while it is 0.
    if (patchCount == 0)
        return;
    ASSERT_AS(indexBuffers.Count() == 0, "indexBuffers.Count() == 0");
    for (int32_t i = 0; i < patchCount; ++i)
    {
        const Size& tileSize = patches[i].tileSize;
        // The first patch of a size makes the buffer and later ones find it: sizes 16 x 16, 16 x
        // 16 and 8 x 16 give two buffers. A size without a buffer leaves its patches at 0 in the
        // next loop.
        if (GetIndexBuffer(tileSize) != 0 || !ASSERT(indexBuffers.CanPushBack()))
            continue;
        const uint32_t buffer = CreateIndexBuffer(tileSize);
        if (buffer != 0)
            indexBuffers.PushBack(IndexBuffer{tileSize, buffer});
    }
    for (int32_t i = 0; i < patchCount; ++i)
        patches[i].indexBuffer = GetIndexBuffer(patches[i].tileSize);
    if (vertexArray == 0)
    {
        GL_CHECK(glGenVertexArrays(1, &vertexArray));
        glBindVertexArray(vertexArray);
        // Only the enable flags are set up here. An attribute pointer records the vertex buffer
        // bound at its call, and that differs per patch, so RenderPatch sets the pointers.
        for (const GlVertexAttribute& attribute : kGlTerrainVertexLayout)
            glEnableVertexAttribArray(attribute.location);
        glBindVertexArray(0);
    }
}

void GlTerrainSurface::DestroyBuffers()
{
    for (int32_t i = 0; i < layout.GetPatchCount(); ++i)
    {
        patches[i].ReleaseVertexBuffer();
        // The index buffer is shared, so a patch only forgets the name; the loop below deletes
        // each buffer once.
        patches[i].indexBuffer = 0;
    }
    for (IndexBuffer& entry : indexBuffers)
        glDeleteBuffers(1, &entry.buffer);
    indexBuffers.Clear();
    if (vertexArray != 0)
        glDeleteVertexArrays(1, &vertexArray);
    vertexArray = 0;
}

void GlTerrainSurface::Destroy()
{
    // Needs the layout's patch count, so it runs before the layout is cleared; patches also assert
    // at destruction that their vertex buffer is gone.
    DestroyBuffers();
    patches.SetSize(Size(0, 0));
    layout.Clear();
}

uint32_t GlTerrainSurface::GetIndexBuffer(const Size& tileSize) const
{
    for (const IndexBuffer& entry : indexBuffers)
    {
        if (entry.tileSize == tileSize)
            return entry.buffer;
    }
    return 0;
}

uint32_t GlTerrainSurface::CreateIndexBuffer(const Size& tileSize)
{
    // Two triangles per tile: 16 x 16 tiles give 512 triangles, 1536 indices and 3072 bytes.
    const int32_t triCount = tileSize.width * tileSize.height * 2;
    std::vector<uint16_t> indices(static_cast<size_t>(triCount) * 3);
    if (!TerrainPatchLayout::WriteIndices(tileSize, indices.data(), triCount * 3))
        return 0;
    uint32_t buffer = 0;
    GL_CHECK(glGenBuffers(1, &buffer));
    // An element buffer binds to the vertex array bound at the time: none here.
    glBindVertexArray(0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    GL_CHECK(glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint16_t)), indices.data(),
                          GL_STATIC_DRAW));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    return buffer;
}

void GlTerrainSurface::BeginPatches()
{
    GL_CHECK(glBindVertexArray(vertexArray));
}

void GlTerrainSurface::EndPatches()
{
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void GlTerrainSurface::SetIndices(uint32_t indexBuffer)
{
    GL_CHECK(glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer));
}

void GlTerrainSurface::RenderPatch(const GlTerrainSurfacePatch& patch)
{
    if (patch.vertexBuffer == 0 || vertexArray == 0)
        return;
    // Must precede the pointer calls, which take their buffer from this binding.
    glBindBuffer(GL_ARRAY_BUFFER, patch.vertexBuffer);
    for (const GlVertexAttribute& attribute : kGlTerrainVertexLayout)
        glVertexAttribPointer(attribute.location, attribute.componentCount, attribute.type, GL_FALSE,
                              GLsizei(patch.vertexSize), reinterpret_cast<const void*>(uintptr_t(attribute.offset)));
    // The null pointer means offset 0 in the bound index buffer.
    GL_CHECK(glDrawElements(GL_TRIANGLES, GLsizei(patch.triCount * 3), GL_UNSIGNED_SHORT, nullptr));
    GlDrawCounts::CountDraw();
}

void GlTerrainSurface::UpdatePatchHeights(const Point& firstTile, const Point& lastTile)
{
    ProfilerScope scope("D3D9TerrainSurface::UpdatePatchHeights");
    Point first;
    Point last;
    if (!layout.GetPatchRange(firstTile, lastTile, first, last))
        return;
    for (int32_t y = first.y; y <= last.y; ++y)
    {
        for (int32_t x = first.x; x <= last.x; ++x)
        {
            GlTerrainSurfacePatch& patch = patches[layout.GetPatchIndex(Point(x, y))];
            // CreateVertexBuffer refuses to run while a buffer exists, hence the release first.
            // The tile size is unchanged, so the shared index buffer stays; the bounds follow the
            // new heights for culling.
            patch.ReleaseVertexBuffer();
            patch.CreateVertexBuffer(layout, terrainSurface);
            patch.ComputeBounds(terrainSurface);
        }
    }
}
