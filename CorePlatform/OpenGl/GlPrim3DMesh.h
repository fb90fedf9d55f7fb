// Prim3DMesh's unit shapes on OpenGL (stands in for D3D9Prim3DMesh): each shape's vertices and
// 16-bit indices live in static buffers of their own, built when the device is made and freed when
// it goes (they outlive resets), and each draw is one indexed call with the started shape shader.
#pragma once

#include "Core/Render/Prim/Prim3DMesh.h"
#include "CorePlatform/OpenGl/GlDeviceChangeCallback.h"

#include <cstdint>

class Gl;

class GlPrim3DMesh final : public Prim3DMesh, private GlDeviceChangeCallback
{
public:
    struct MeshInfo
    {
        int32_t vertexCount = 0;
        uint32_t indexCount = 0;
        uint32_t vertexBuffer = 0;
        uint32_t indexBuffer = 0;
        uint32_t vertexArray = 0;
    };

    explicit GlPrim3DMesh(Gl& gl);
    // Torn down by now, so every buffer is released (reported otherwise).
    ~GlPrim3DMesh() override;

    void Setup() override;
    void Teardown() override;

    const MeshInfo& GetMeshInfo(Prim3DShape shape) const { return meshInfos[static_cast<int32_t>(shape)]; }

protected:
    void DrawShape(Prim3DShape shape) override;

private:
    void CreateDeviceObjects(Gl&) override;
    void DestroyDeviceObjects(Gl&) override;
    void ResetDeviceObjects(Gl&) override {}
    void LoseDeviceObjects(Gl&) override {}

    static void Build(Prim3DShape shape, MeshInfo& meshInfo);
    static void Release(MeshInfo& meshInfo);

    Gl& gl;
    bool isRegistered = false;
    MeshInfo meshInfos[kPrim3DShapeCount];
};
