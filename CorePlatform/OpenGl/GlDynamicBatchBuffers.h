// A dynamic vertex ring of T and a 16-bit index ring that a batch draws indexed triangle lists
// from, made at the device's reset and released at its loss, with the owner's cycle over them:
// make room (restart with a discard when a list does not fit behind the frame's earlier ones),
// lock the list's vertices and indices, draw the pending range and move the starts behind it.
// Indices count from the list's first vertex, the draw's base vertex. The caller has started its
// shader around each draw.
#pragma once

#include "Core/Debug/ProfilerScope.h"
#include "Core/Utility/Output.h"
#include "CorePlatform/OpenGl/Gl.h"
#include "CorePlatform/OpenGl/GlDeviceChangeCallback.h"
#include "CorePlatform/OpenGl/GlDynamicIndexBuffer.h"
#include "CorePlatform/OpenGl/GlDynamicVertexBuffer.h"

#include <climits>
#include <cstdint>

template <typename T, int32_t VertexCapacity, int32_t IndexCapacity>
class GlDynamicBatchBuffers final : private GlDeviceChangeCallback
{
public:
    GlDynamicBatchBuffers(Gl& gl, const GlVertexAttribute* attributes, int32_t attributeCount)
        : gl(gl)
        , vertexBuffer(attributes, attributeCount)
    {
    }
    // Left the device's passes by now, so both rings are released (reported otherwise).
    ~GlDynamicBatchBuffers() { ASSERT_AS(!IsCreated(), "vertexBuffer == NULL"); }
    GlDynamicBatchBuffers(const GlDynamicBatchBuffers&) = delete;
    GlDynamicBatchBuffers& operator=(const GlDynamicBatchBuffers&) = delete;

    // Joins the device's passes (with a device the rings are made at once), and leaves them.
    void Setup()
    {
        if (isRegistered)
            return;
        isRegistered = true;
        gl.AddDeviceChangeCallback(this);
    }
    void Teardown()
    {
        if (!isRegistered)
            return;
        isRegistered = false;
        gl.RemoveDeviceChangeCallback(this);
    }

    // One list of vertexCount vertices and indexCount indices: fill(vertices, indices, baseIndex)
    // writes them, the indices counted from baseIndex. Nothing without rings, or for an empty list;
    // a list larger than the rings is reported and not drawn.
    template <typename Fill>
    void Draw(int32_t vertexCount, int32_t indexCount, const char* roomScopeName, Fill&& fill)
    {
        if (Append(vertexCount, indexCount, roomScopeName, fill))
            DrawPending();
    }

    // The same list appended behind the pending ones without drawing it, so that lists drawn with
    // one binding go in one draw; the rings draw what is pending first when the list does not fit.
    // False when nothing was appended.
    template <typename Fill>
    bool Append(int32_t vertexCount, int32_t indexCount, const char* roomScopeName, Fill&& fill)
    {
        if (vertexCount == 0 || !IsCreated())
            return false;
        bool hasRoom = false;
        {
            ProfilerScope scope(roomScopeName);
            hasRoom = MakeRoom(vertexCount, indexCount);
        }
        if (!hasRoom)
            return false;
        ProfilerScope scope("FillBuffers");
        const int32_t base = BaseIndex(vertexCount);
        T* vertices = vertexBuffer.Lock(vertexCount);
        uint16_t* indices = indexBuffer.Lock(indexCount);
        const bool isLocked = vertices != nullptr && indices != nullptr;
        if (isLocked)
            fill(vertices, indices, base);
        if (vertices != nullptr)
            vertexBuffer.Unlock();
        if (indices != nullptr)
            indexBuffer.Unlock();
        return isLocked;
    }

    // Draws what is pending with the started shader and appends the next list behind it.
    void DrawPending()
    {
        if (!IsCreated())
            return;
        vertexBuffer.Render(indexBuffer, indexBuffer.indexStartOffset, indexBuffer.indexCount);
        vertexBuffer.vertexStartOffset += vertexBuffer.verticesUsedCount;
        vertexBuffer.verticesUsedCount = 0;
        indexBuffer.indexStartOffset += indexBuffer.indexCount;
        indexBuffer.indexCount = 0;
    }

    int32_t PendingVertexCount() const { return vertexBuffer.verticesUsedCount; }
    int32_t PendingIndexCount() const { return indexBuffer.indexCount; }

    bool IsCreated() const { return vertexBuffer.IsCreated() && indexBuffer.IsCreated(); }

private:
    void CreateDeviceObjects(Gl&) override {}
    void DestroyDeviceObjects(Gl&) override {}
    // The first lock after a reset is a plain one at offset 0.
    void ResetDeviceObjects(Gl&) override
    {
        vertexBuffer.Create();
        indexBuffer.Create();
        Restart(false);
    }
    void LoseDeviceObjects(Gl&) override
    {
        vertexBuffer.Release();
        indexBuffer.Release();
    }

    // Room for the list behind the pending data, restarting the rings when it does not fit. False,
    // reported, when it cannot fit at all.
    bool MakeRoom(int32_t verticesNeededCount, int32_t indicesNeededCount)
    {
        if (!ASSERT_AS(verticesNeededCount <= VertexCapacity, "verticesNeededCount <= vertexBuffer.MaxVertexCount()"))
            return false;
        if (vertexBuffer.VerticesAvailableCount() < verticesNeededCount ||
            indexBuffer.IndicesAvailableCount() < indicesNeededCount)
        {
            DrawPending();
            Restart(true);
        }
        return ASSERT(verticesNeededCount <= vertexBuffer.VerticesAvailableCount()) &&
               ASSERT(indicesNeededCount <= indexBuffer.IndicesAvailableCount());
    }

    // The first vertex of the list as its indices count it: the pending vertex count. Indices are
    // unsigned 16-bit, so every index of the list must stay within 0 to 65535.
    int32_t BaseIndex(int32_t vertexCount) const
    {
        const int32_t value = vertexBuffer.verticesUsedCount + vertexCount - 1;
        ASSERT_AS(value >= 0 && value <= USHRT_MAX, "value >= 0 && value <= USHRT_MAX");
        return vertexBuffer.verticesUsedCount;
    }

    void Restart(bool discard)
    {
        vertexBuffer.vertexStartOffset = 0;
        vertexBuffer.verticesUsedCount = 0;
        vertexBuffer.discardOnNextLock = discard;
        indexBuffer.indexStartOffset = 0;
        indexBuffer.indexCount = 0;
        indexBuffer.discardOnNextLock = discard;
    }

    Gl& gl;
    bool isRegistered = false;
    GlDynamicVertexBuffer<T, VertexCapacity> vertexBuffer;
    GlDynamicIndexBuffer<uint16_t, IndexCapacity> indexBuffer;
};
