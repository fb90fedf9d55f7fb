// The device side every OpenGL 2D batch shares: its shader, and its dynamic vertex and 16-bit
// index rings, made at the device's reset and released at its loss, with the owner's cycle over
// them: make room (restart with a discard when a batch does not fit behind the frame's earlier
// ones), lock the batch's vertices and indices, draw the pending range and move the starts behind it.
#pragma once

#include "Core/Debug/ProfilerScope.h"
#include "Core/Render/Texture/Texture.h"
#include "Core/Utility/Output.h"
#include "CorePlatform/OpenGl/Gl.h"
#include "CorePlatform/OpenGl/GlBatchShader.h"
#include "CorePlatform/OpenGl/GlDeviceChangeCallback.h"
#include "CorePlatform/OpenGl/GlDynamicIndexBuffer.h"
#include "CorePlatform/OpenGl/GlDynamicVertexBuffer.h"
#include "CorePlatform/OpenGl/GlPrim2DVertex.h"

#include <climits>
#include <cstdint>

template <int32_t VertexCapacity, int32_t IndexCapacity>
class GlPrim2DBuffers final : private GlDeviceChangeCallback
{
public:
    // shader may be null: nothing is drawn then.
    GlPrim2DBuffers(Gl& gl, GlBatchShader* shader)
        : gl(gl)
        , shader(shader)
        , vertexBuffer(kGlPrim2DVertexLayout, kGlPrim2DVertexLayoutCount)
    {
    }
    // Left the device's passes by now, so both rings are released (reported otherwise).
    ~GlPrim2DBuffers() { ASSERT_AS(!IsCreated(), "vertexBuffer == NULL"); }
    GlPrim2DBuffers(const GlPrim2DBuffers&) = delete;
    GlPrim2DBuffers& operator=(const GlPrim2DBuffers&) = delete;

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

    void SetShader(GlBatchShader* batchShader) { shader = batchShader; }
    // The texture's device image (made on this use) as the shader's DiffuseTexture.
    void BindTexture(ShaderId shaderId, Texture* texture)
    {
        BindDeviceTexture(shaderId, texture != nullptr ? texture->GetDeviceTexture() : nullptr);
    }
    void BindDeviceTexture(ShaderId shaderId, DeviceTexture* deviceTexture)
    {
        if (shader != nullptr)
            shader->SetDiffuseTexture(shaderId, deviceTexture);
    }

    // One batch of vertexCount vertices and indexCount indices with the shader:
    // fill(vertices, indices, baseIndex) writes them, the indices counted from baseIndex. Nothing
    // without rings or shader, or for an empty batch.
    template <typename Fill>
    void Draw(ShaderId shaderId, int32_t vertexCount, int32_t indexCount, const char* roomScopeName, Fill&& fill)
    {
        if (vertexCount == 0 || !IsCreated() || shader == nullptr || !shader->Start(shaderId))
            return;
        bool hasRoom = false;
        {
            ProfilerScope scope(roomScopeName);
            hasRoom = MakeRoom(vertexCount, indexCount);
        }
        if (hasRoom)
        {
            {
                ProfilerScope scope("FillBuffers");
                const int32_t base = BaseIndex();
                GlPrim2DVertex* vertices = vertexBuffer.Lock(vertexCount);
                uint16_t* indices = indexBuffer.Lock(indexCount);
                if (vertices != nullptr && indices != nullptr)
                    fill(vertices, indices, base);
                if (vertices != nullptr)
                    vertexBuffer.Unlock();
                if (indices != nullptr)
                    indexBuffer.Unlock();
            }
            DrawPending();
        }
        shader->Stop();
    }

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

    // Room for the batch behind the pending data, restarting the rings when it does not fit. False,
    // reported, when it cannot fit at all.
    bool MakeRoom(int32_t verticesNeededCount, int32_t indicesNeededCount)
    {
        if (vertexBuffer.VerticesAvailableCount() < verticesNeededCount ||
            indexBuffer.IndicesAvailableCount() < indicesNeededCount)
        {
            DrawPending();
            Restart(true);
        }
        return ASSERT(verticesNeededCount <= vertexBuffer.VerticesAvailableCount()) &&
               ASSERT(indicesNeededCount <= indexBuffer.IndicesAvailableCount());
    }

    // The first vertex of the batch as its indices count it: the pending vertex count.
    int32_t BaseIndex() const
    {
        const int32_t value = vertexBuffer.verticesUsedCount;
        ASSERT_AS(value >= SHRT_MIN && value <= SHRT_MAX, "value >= SHRT_MIN && value <= SHRT_MAX");
        return value;
    }

    // Draws what is pending and appends the next batch behind it.
    void DrawPending()
    {
        vertexBuffer.Render(indexBuffer, indexBuffer.indexStartOffset, indexBuffer.indexCount);
        vertexBuffer.vertexStartOffset += vertexBuffer.verticesUsedCount;
        vertexBuffer.verticesUsedCount = 0;
        indexBuffer.indexStartOffset += indexBuffer.indexCount;
        indexBuffer.indexCount = 0;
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
    GlBatchShader* shader;
    bool isRegistered = false;
    GlDynamicVertexBuffer<GlPrim2DVertex, VertexCapacity> vertexBuffer;
    GlDynamicIndexBuffer<uint16_t, IndexCapacity> indexBuffer;
};
