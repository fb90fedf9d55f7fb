/*
 * Keeps one set of static buffers for each shape, indexed by the shape's enum value. Creating the
 * device builds every set and destroying it releases them, while DrawShape only binds a set's
 * vertex array and draws. Setup must register the callback for the device events to arrive, and
 * the destructor checks that the buffers are gone by then.
 */
#include "CorePlatform/OpenGl/GlPrim3DMesh.h"

#include "Core/Render/Prim/Prim3DUnitShape.h"
#include "Core/Utility/Output.h"
#include "CorePlatform/OpenGl/Gl.h"
#include "CorePlatform/OpenGl/GlDrawCounts.h"
#include "CorePlatform/OpenGl/GlPrim3DVertices.h"
#include "CorePlatform/OpenGl/GlResult.h"

#include <vector>

GlPrim3DMesh::GlPrim3DMesh(Gl& gl_)
    : gl(gl_)
{
}

GlPrim3DMesh::~GlPrim3DMesh()
{
    for (const MeshInfo& meshInfo : meshInfos)
    {
        ASSERT_AS(meshInfo.vertexBuffer == 0, "vertexBuffer == NULL");
        ASSERT_AS(meshInfo.indexBuffer == 0, "indexBuffer == NULL");
    }
}

void GlPrim3DMesh::Setup()
{
    if (isRegistered)
        return;
    isRegistered = true;
    gl.AddDeviceChangeCallback(this);
}

void GlPrim3DMesh::Teardown()
{
    if (!isRegistered)
        return;
    isRegistered = false;
    gl.RemoveDeviceChangeCallback(this);
}

void GlPrim3DMesh::CreateDeviceObjects(Gl&)
{
    // The enum values serve as array indices, so they have to run from 0 to kPrim3DShapeCount - 1
    // without gaps.
    for (int32_t i = 0; i < kPrim3DShapeCount; ++i)
        Build(static_cast<Prim3DShape>(i), meshInfos[i]);
}

void GlPrim3DMesh::DestroyDeviceObjects(Gl&)
{
    for (MeshInfo& meshInfo : meshInfos)
        Release(meshInfo);
}

void GlPrim3DMesh::Build(Prim3DShape shape, MeshInfo& meshInfo)
{
    const Prim3DUnitShape unit = Prim3DUnitShape::Build(shape);
    meshInfo.vertexCount = static_cast<int32_t>(unit.positions.size());
    meshInfo.indexCount = static_cast<uint32_t>(unit.indices.size());
    // The normal and texture coordinate stay zero: the shape shader colours flat.
    std::vector<GlPrim3DMeshVertex> vertices(unit.positions.size());
    for (size_t i = 0; i < unit.positions.size(); ++i)
    {
        vertices[i].x = unit.positions[i].x;
        vertices[i].y = unit.positions[i].y;
        vertices[i].z = unit.positions[i].z;
    }
    // Building over live buffers would lose their names and leak them, so a filled entry is
    // refused before any GL object is made. The index count must also be whole triangles, as the
    // draw is a triangle list.
    if (!ASSERT_AS(meshInfo.vertexBuffer == 0, "meshInfo->vertexBuffer == NULL") ||
        !ASSERT_AS(meshInfo.indexBuffer == 0, "meshInfo->indexBuffer == NULL") ||
        !ASSERT_AS(meshInfo.indexCount % 3 == 0, "meshInfo->indexCount % 3 == 0"))
        return;
    GL_CHECK(glGenVertexArrays(1, &meshInfo.vertexArray));
    // The vertex array is bound first so that it records the attribute setup and the element
    // buffer that follow.
    glBindVertexArray(meshInfo.vertexArray);
    GL_CHECK(glGenBuffers(1, &meshInfo.vertexBuffer));
    glBindBuffer(GL_ARRAY_BUFFER, meshInfo.vertexBuffer);
    GL_CHECK(glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(GlPrim3DMeshVertex)), vertices.data(),
                          GL_STATIC_DRAW));
    for (const GlVertexAttribute& attribute : kGlPrim3DMeshVertexLayout)
    {
        glEnableVertexAttribArray(attribute.location);
        // The pointer is an offset into the buffer bound to GL_ARRAY_BUFFER at this moment, which
        // the attribute remembers from then on.
        GL_CHECK(glVertexAttribPointer(attribute.location, attribute.componentCount, attribute.type,
                                       attribute.isNormalized ? GL_TRUE : GL_FALSE, GLsizei(sizeof(GlPrim3DMeshVertex)),
                                       reinterpret_cast<const void*>(uintptr_t(attribute.offset))));
    }
    GL_CHECK(glGenBuffers(1, &meshInfo.indexBuffer));
    // The element buffer belongs to the vertex array bound now.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, meshInfo.indexBuffer);
    GL_CHECK(glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(unit.indices.size() * sizeof(uint16_t)),
                          unit.indices.data(), GL_STATIC_DRAW));
    // The vertex array is unbound before the element buffer. The other way round, binding 0 would
    // take the index buffer out of the vertex array, and DrawShape would have no indices.
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void GlPrim3DMesh::Release(MeshInfo& meshInfo)
{
    if (meshInfo.vertexArray != 0)
        glDeleteVertexArrays(1, &meshInfo.vertexArray);
    if (meshInfo.vertexBuffer != 0)
        glDeleteBuffers(1, &meshInfo.vertexBuffer);
    if (meshInfo.indexBuffer != 0)
        glDeleteBuffers(1, &meshInfo.indexBuffer);
    // Zeroed names let a later Build pass its checks, make a second Release do nothing and stop
    // DrawShape from drawing.
    meshInfo = MeshInfo();
}

void GlPrim3DMesh::DrawShape(Prim3DShape shape)
{
    const int32_t index = static_cast<int32_t>(shape);
    if (!ASSERT(index >= 0 && index < kPrim3DShapeCount))
        return;
    const MeshInfo& meshInfo = meshInfos[index];
    // Before the device is created, or after it is destroyed, the shape is skipped silently.
    if (meshInfo.vertexArray == 0)
        return;
    GL_CHECK(glBindVertexArray(meshInfo.vertexArray));
    // Both the index offset and the base vertex are 0 because each shape starts at the front of
    // its own buffers.
    GL_CHECK(glDrawElementsBaseVertex(GL_TRIANGLES, GLsizei(meshInfo.indexCount), GL_UNSIGNED_SHORT, nullptr, 0));
    GlDrawCounts::CountDraw();
    glBindVertexArray(0);
}
