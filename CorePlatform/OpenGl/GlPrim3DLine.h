// Prim3DLine's lines on OpenGL (stands in for D3D9Prim3DLine): each flush appends two vertices a
// line to a dynamic ring of 20,000 behind the frame's earlier lines, restarting it with a discard
// when full, and draws them as one line list with the started line shader.
#pragma once

#include "Core/Render/Prim/Prim3DLine.h"
#include "CorePlatform/OpenGl/GlDeviceChangeCallback.h"
#include "CorePlatform/OpenGl/GlDynamicVertexBuffer.h"
#include "CorePlatform/OpenGl/GlPrim3DVertices.h"

class Gl;

class GlPrim3DLine final : public Prim3DLine, private GlDeviceChangeCallback
{
public:
    static constexpr int32_t MaxVertexCountT = 20000;

    explicit GlPrim3DLine(Gl& gl);
    // Torn down by now, so the ring is released (reported otherwise).
    ~GlPrim3DLine() override;

    void Setup() override;
    void Teardown() override;

protected:
    void RenderBuffers(const Lines& lines) override;

private:
    void CreateDeviceObjects(Gl&) override {}
    void DestroyDeviceObjects(Gl&) override {}
    void ResetDeviceObjects(Gl&) override;
    void LoseDeviceObjects(Gl&) override;

    void RenderBuffersIfNeeded(int32_t verticesNeededCount);
    void DrawPending();

    Gl& gl;
    bool isRegistered = false;
    GlDynamicVertexBuffer<GlPrim3DLineVertex, MaxVertexCountT> vertexBuffer;
};
