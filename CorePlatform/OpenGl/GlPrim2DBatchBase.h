// What the OpenGL quad and triangle batches share over their core batch (Base): the device side of
// GlPrim2DBuffers with rings of VertexCapacity vertices and IndexCapacity indices, set up and torn
// down with the batch, and the shader's texture bindings. The batch itself fills the rings.
#pragma once

#include "CorePlatform/OpenGl/GlPrim2DBuffers.h"

#include <cstdint>

template <typename Base, int32_t VertexCapacity, int32_t IndexCapacity>
class GlPrim2DBatchBase : public Base
{
public:
    static constexpr int32_t MaxVertexCountT = VertexCapacity;
    static constexpr int32_t MaxIndexCountT = IndexCapacity;

    // shader may be null: the batch then draws nothing.
    GlPrim2DBatchBase(Gl& gl, GlBatchShader* shader)
        : device(gl, shader)
    {
    }

    void Setup() override { device.Setup(); }
    void Teardown() override { device.Teardown(); }
    void SetShader(GlBatchShader* shader) { device.SetShader(shader); }

protected:
    void BindTexture(ShaderId shaderId, Texture* texture) override { device.BindTexture(shaderId, texture); }
    void BindDeviceTexture(ShaderId shaderId, DeviceTexture* deviceTexture) override
    {
        device.BindDeviceTexture(shaderId, deviceTexture);
    }

    GlPrim2DBuffers<VertexCapacity, IndexCapacity> device;
};
