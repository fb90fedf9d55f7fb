// The device side every OpenGL 2D batch shares: its shader, and its dynamic vertex and 16-bit
// index rings (GlDynamicBatchBuffers of 2D vertices), each batch drawn with the shader started
// around it.
#pragma once

#include "Core/Render/Texture/Texture.h"
#include "CorePlatform/OpenGl/GlBatchShader.h"
#include "CorePlatform/OpenGl/GlDynamicBatchBuffers.h"
#include "CorePlatform/OpenGl/GlPrim2DVertex.h"

#include <cstdint>
#include <utility>

template <int32_t VertexCapacity, int32_t IndexCapacity>
class GlPrim2DBuffers final
{
public:
    // shader may be null: nothing is drawn then.
    GlPrim2DBuffers(Gl& gl, GlBatchShader* shader)
        : shader(shader)
        , buffers(gl, kGlPrim2DVertexLayout, kGlPrim2DVertexLayoutCount)
    {
    }
    GlPrim2DBuffers(const GlPrim2DBuffers&) = delete;
    GlPrim2DBuffers& operator=(const GlPrim2DBuffers&) = delete;

    void Setup() { buffers.Setup(); }
    void Teardown() { buffers.Teardown(); }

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
        if (vertexCount == 0 || !buffers.IsCreated() || shader == nullptr || !shader->Start(shaderId))
            return;
        buffers.Draw(vertexCount, indexCount, roomScopeName, std::forward<Fill>(fill));
        shader->Stop();
    }

    bool IsCreated() const { return buffers.IsCreated(); }

private:
    GlBatchShader* shader;
    GlDynamicBatchBuffers<GlPrim2DVertex, VertexCapacity, IndexCapacity> buffers;
};
