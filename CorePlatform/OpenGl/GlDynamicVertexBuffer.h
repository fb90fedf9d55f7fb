// A ring of Capacity vertices of type T in an OpenGL buffer, rewritten every frame (stands in for
// D3D9DynamicVertexBuffer). New vertices are appended behind the pending ones (those written but
// not drawn); the owner draws the pending range and, when the ring is full, restarts at the
// beginning with discardOnNextLock. A discarding lock orphans the buffer's storage, so the device
// may still draw from the old one; later locks map their range unsynchronised, since nothing drawn
// earlier lies behind the pending range (GlDynamicBufferStorage). The buffer owns a vertex array object stating the
// layout. Main thread, between the device's reset and lose passes.
#pragma once

#include "Core/Utility/Output.h"
#include "CorePlatform/OpenGl/GlDrawCounts.h"
#include "CorePlatform/OpenGl/GlDynamicBufferStorage.h"
#include "CorePlatform/OpenGl/GlDynamicIndexBuffer.h"
#include "CorePlatform/OpenGl/GlResult.h"
#include "CorePlatform/OpenGl/GlVertexAttribute.h"

#include <cstdint>
#include <epoxy/gl.h>

template <typename T, int32_t Capacity>
class GlDynamicVertexBuffer
{
public:
    static constexpr int32_t MaxVertexCountT = Capacity;

    // attributes (attributeCount of them) stay the caller's, unchanged for the buffer's life.
    GlDynamicVertexBuffer(const GlVertexAttribute* attributes, int32_t attributeCount)
        : attributes(attributes)
        , attributeCount(attributeCount)
    {
    }
    // Released by its owner by now (reported otherwise).
    ~GlDynamicVertexBuffer() { ASSERT_AS(!storage.IsCreated(), "vertexBuffer == NULL"); }
    GlDynamicVertexBuffer(const GlDynamicVertexBuffer&) = delete;
    GlDynamicVertexBuffer& operator=(const GlDynamicVertexBuffer&) = delete;

    // Makes the buffer of Capacity vertices and its layout; the counters are the owner's to reset.
    void Create()
    {
        if (!ASSERT_AS(IsLayoutInsideVertex(), "vertexFormatSize == vertexStructSize") ||
            !ASSERT_AS(!storage.IsCreated(), "vertexBuffer == NULL"))
            return;
        storage.Create(kByteSize, "glBufferData(GL_ARRAY_BUFFER, MaxVertexCountT * sizeof(T), NULL, GL_DYNAMIC_DRAW)");
        if (!storage.IsCreated())
            return;
        GL_CHECK(glGenVertexArrays(1, &vertexArray));
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, storage.Name());
        for (int32_t i = 0; i < attributeCount; ++i)
        {
            const GlVertexAttribute& attribute = attributes[i];
            glEnableVertexAttribArray(attribute.location);
            GL_CHECK(glVertexAttribPointer(attribute.location, attribute.componentCount, attribute.type,
                                           attribute.isNormalized ? GL_TRUE : GL_FALSE, GLsizei(sizeof(T)),
                                           reinterpret_cast<const void*>(uintptr_t(attribute.offset))));
        }
        glBindVertexArray(0);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
    }

    // Gives the buffer back to the device (at its loss, or the owner's teardown).
    void Release()
    {
        storage.Release();
        if (vertexArray != 0)
            glDeleteVertexArrays(1, &vertexArray);
        vertexArray = 0;
    }

    bool IsCreated() const { return storage.IsCreated(); }

    // Where the caller writes verticesNeededCount vertices behind the pending ones, which they join.
    // More than the room left is reported and answers null, and so does a buffer that is locked or
    // absent: nothing is ever written past the buffer.
    T* Lock(int32_t verticesNeededCount)
    {
        if (!ASSERT_AS(verticesNeededCount >= 0 && verticesNeededCount <= VerticesAvailableCount(),
                       "verticesNeededCount <= VerticesAvailableCount()") ||
            !ASSERT_AS(!storage.IsMapped(), "!isLocked") || !ASSERT_AS(storage.IsCreated(), "vertexBuffer != NULL") ||
            verticesNeededCount == 0)
            return nullptr;
        const bool discard = discardOnNextLock;
        discardOnNextLock = false;
        void* vertices = storage.Map(uint64_t(vertexStartOffset + verticesUsedCount) * sizeof(T),
                                     uint64_t(verticesNeededCount) * sizeof(T), discard,
                                     "vertexBuffer->Lock(offsetToLock, sizeToLock, &vertices, flags)");
        if (vertices == nullptr)
            return nullptr;
        verticesUsedCount += verticesNeededCount;
        return static_cast<T*>(vertices);
    }

    void Unlock()
    {
        if (ASSERT_AS(storage.IsMapped(), "isLocked"))
            storage.Unmap("vertexBuffer->Unlock()");
    }

    // Binds the layout with this buffer behind it.
    void Bind()
    {
        if (!ASSERT_AS(!storage.IsMapped(), "!isLocked"))
            return;
        GL_CHECK(glBindVertexArray(vertexArray));
    }

    // Draws the pending vertices as an indexed triangle list: indexCount indices of the index
    // buffer from indexStartOffset, counted from vertexStartOffset. Nothing, and no state set, when
    // no vertex is pending.
    template <typename IndexT, int32_t IndexCapacity>
    void Render(const GlDynamicIndexBuffer<IndexT, IndexCapacity>& indexBuffer, int32_t indexStartOffset,
                int32_t indexCount)
    {
        if (verticesUsedCount == 0)
            return;
        Bind();
        GL_CHECK(glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.GetGlName()));
        const uintptr_t firstIndexByte = uintptr_t(indexStartOffset) * sizeof(IndexT);
        GL_CHECK(glDrawElementsBaseVertex(GL_TRIANGLES, indexCount, indexBuffer.kIndexType,
                                          reinterpret_cast<const void*>(firstIndexByte), vertexStartOffset));
        GlDrawCounts::CountDraw();
        glBindVertexArray(0);
    }

    int32_t VerticesAvailableCount() const { return Capacity - vertexStartOffset - verticesUsedCount; }

    int32_t vertexStartOffset = 0;
    int32_t verticesUsedCount = 0;
    bool discardOnNextLock = false;

private:
    static constexpr uint64_t kByteSize = uint64_t(Capacity) * sizeof(T);

    bool IsLayoutInsideVertex() const
    {
        for (int32_t i = 0; i < attributeCount; ++i)
        {
            const GlVertexAttribute& attribute = attributes[i];
            const uint32_t componentSize = attribute.type == GL_UNSIGNED_BYTE ? 1u : 4u;
            // GL_BGRA stands for four bytes taken in B, G, R, A order.
            const uint32_t componentCount =
                attribute.componentCount == GL_BGRA ? 4u : uint32_t(attribute.componentCount);
            if (attribute.offset + componentSize * componentCount > sizeof(T))
                return false;
        }
        return true;
    }

    const GlVertexAttribute* attributes;
    int32_t attributeCount;
    GlDynamicBufferStorage storage;
    GLuint vertexArray = 0;
};
