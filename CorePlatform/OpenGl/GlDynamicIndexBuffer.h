// A ring of Capacity indices of type T (16-bit for every owner) in an OpenGL buffer (stands in for
// D3D9DynamicIndexBuffer): appended behind the pending indices, restarted by the owner with
// discardOnNextLock as the vertex buffer is. Main thread.
#pragma once

#include "Core/Utility/Output.h"
#include "CorePlatform/OpenGl/GlResult.h"

#include <cstdint>
#include <epoxy/gl.h>
#include <type_traits>

template <typename T, int32_t Capacity>
class GlDynamicIndexBuffer
{
public:
    static_assert(std::is_same_v<T, uint16_t> || std::is_same_v<T, uint32_t>, "indices are 16 or 32 bits");
    static constexpr int32_t MaxIndexCountT = Capacity;
    static constexpr uint32_t kIndexType = sizeof(T) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;

    GlDynamicIndexBuffer() = default;
    // Released by its owner by now (reported otherwise).
    ~GlDynamicIndexBuffer() { ASSERT_AS(indexBuffer == 0, "indexBuffer == NULL"); }
    GlDynamicIndexBuffer(const GlDynamicIndexBuffer&) = delete;
    GlDynamicIndexBuffer& operator=(const GlDynamicIndexBuffer&) = delete;

    void Create()
    {
        if (!ASSERT_AS(indexBuffer == 0, "indexBuffer == NULL"))
            return;
        GL_CHECK(glGenBuffers(1, &indexBuffer));
        // Bound through the array target: the element target belongs to whichever vertex array is bound.
        glBindBuffer(GL_COPY_WRITE_BUFFER, indexBuffer);
        GL_CHECK(glBufferData(GL_COPY_WRITE_BUFFER, GLsizeiptr(kByteSize), nullptr, GL_DYNAMIC_DRAW));
        glBindBuffer(GL_COPY_WRITE_BUFFER, 0);
    }

    void Release()
    {
        if (isLocked)
            Unlock();
        if (indexBuffer != 0)
            glDeleteBuffers(1, &indexBuffer);
        indexBuffer = 0;
    }

    bool IsCreated() const { return indexBuffer != 0; }
    uint32_t GetGlName() const { return indexBuffer; }

    // Where the caller writes indexCount indices behind the pending ones; null, reported, for more
    // than the room left or a buffer locked or absent.
    T* Lock(int32_t count)
    {
        if (!ASSERT_AS(count >= 0 && count <= IndicesAvailableCount(), "indexCount <= IndicesAvailableCount()") ||
            !ASSERT(!isLocked) || !ASSERT_AS(indexBuffer != 0, "indexBuffer != NULL"))
            return nullptr;
        glBindBuffer(GL_COPY_WRITE_BUFFER, indexBuffer);
        if (discardOnNextLock)
        {
            discardOnNextLock = false;
            GL_CHECK(glBufferData(GL_COPY_WRITE_BUFFER, GLsizeiptr(kByteSize), nullptr, GL_DYNAMIC_DRAW));
        }
        const GLbitfield flags = GL_MAP_WRITE_BIT | GL_MAP_UNSYNCHRONIZED_BIT | GL_MAP_INVALIDATE_RANGE_BIT;
        const GLintptr offsetToLock = GLintptr(indexStartOffset + indexCount) * GLintptr(sizeof(T));
        const GLsizeiptr sizeToLock = GLsizeiptr(count) * GLsizeiptr(sizeof(T));
        void* indices =
            sizeToLock > 0 ? glMapBufferRange(GL_COPY_WRITE_BUFFER, offsetToLock, sizeToLock, flags) : nullptr;
        glBindBuffer(GL_COPY_WRITE_BUFFER, 0);
        if (sizeToLock > 0 && indices == nullptr)
        {
            ReportFailedResult("glMapBufferRange(GL_ELEMENT_ARRAY_BUFFER, offsetToLock, sizeToLock, flags)",
                               GlTakeError(), __FILE__, __LINE__);
            return nullptr;
        }
        isLocked = sizeToLock > 0;
        indexCount += count;
        return static_cast<T*>(indices);
    }

    void Unlock()
    {
        if (!ASSERT(isLocked))
            return;
        isLocked = false;
        glBindBuffer(GL_COPY_WRITE_BUFFER, indexBuffer);
        if (glUnmapBuffer(GL_COPY_WRITE_BUFFER) == GL_FALSE)
            ReportFailedResult("glUnmapBuffer(GL_ELEMENT_ARRAY_BUFFER)", GlTakeError(), __FILE__, __LINE__);
        glBindBuffer(GL_COPY_WRITE_BUFFER, 0);
    }

    int32_t IndicesAvailableCount() const { return Capacity - indexStartOffset - indexCount; }

    int32_t indexStartOffset = 0;
    // The pending indices.
    int32_t indexCount = 0;
    bool discardOnNextLock = false;

private:
    static constexpr uint64_t kByteSize = uint64_t(Capacity) * sizeof(T);

    GLuint indexBuffer = 0;
    bool isLocked = false;
};
