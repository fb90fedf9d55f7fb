// A ring of Capacity indices of type T (16-bit for every owner) in an OpenGL buffer (stands in for
// D3D9DynamicIndexBuffer): appended behind the pending indices, restarted by the owner with
// discardOnNextLock as the vertex buffer is. Main thread.
#pragma once

#include "Core/Utility/Output.h"
#include "CorePlatform/OpenGl/GlDynamicBufferStorage.h"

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
    ~GlDynamicIndexBuffer() { ASSERT_AS(!storage.IsCreated(), "indexBuffer == NULL"); }
    GlDynamicIndexBuffer(const GlDynamicIndexBuffer&) = delete;
    GlDynamicIndexBuffer& operator=(const GlDynamicIndexBuffer&) = delete;

    void Create()
    {
        if (ASSERT_AS(!storage.IsCreated(), "indexBuffer == NULL"))
            storage.Create(kByteSize, "glBufferData(GL_ELEMENT_ARRAY_BUFFER, MaxIndexCountT * sizeof(T), NULL, "
                                      "GL_DYNAMIC_DRAW)");
    }

    void Release() { storage.Release(); }

    bool IsCreated() const { return storage.IsCreated(); }
    uint32_t GetGlName() const { return storage.Name(); }

    // Where the caller writes count indices behind the pending ones; null, reported, for more than
    // the room left or a buffer locked or absent.
    T* Lock(int32_t count)
    {
        if (!ASSERT_AS(count >= 0 && count <= IndicesAvailableCount(), "indexCount <= IndicesAvailableCount()") ||
            !ASSERT_AS(!storage.IsMapped(), "!isLocked") || !ASSERT_AS(storage.IsCreated(), "indexBuffer != NULL") ||
            count == 0)
            return nullptr;
        const bool discard = discardOnNextLock;
        discardOnNextLock = false;
        void* indices = storage.Map(uint64_t(indexStartOffset + indexCount) * sizeof(T), uint64_t(count) * sizeof(T),
                                    discard, "indexBuffer->Lock(offsetToLock, sizeToLock, &indices, flags)");
        if (indices == nullptr)
            return nullptr;
        indexCount += count;
        return static_cast<T*>(indices);
    }

    void Unlock()
    {
        if (ASSERT_AS(storage.IsMapped(), "isLocked"))
            storage.Unmap("indexBuffer->Unlock()");
    }

    int32_t IndicesAvailableCount() const { return Capacity - indexStartOffset - indexCount; }

    int32_t indexStartOffset = 0;
    // The pending indices.
    int32_t indexCount = 0;
    bool discardOnNextLock = false;

private:
    static constexpr uint64_t kByteSize = uint64_t(Capacity) * sizeof(T);

    GlDynamicBufferStorage storage;
};
