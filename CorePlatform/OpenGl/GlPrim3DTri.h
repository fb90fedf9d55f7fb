// Prim3DTri's quads, triangles and trails on OpenGL (stands in for D3D9Prim3DTri): each list is
// appended to dynamic rings of 40,000 vertices and 60,000 16-bit indices behind the frame's earlier
// ones and drawn at once with the started shader, its indices counted from its base vertex.
#pragma once

#include "Core/Render/Prim/Prim3DTri.h"
#include "CorePlatform/OpenGl/GlDynamicBatchBuffers.h"
#include "CorePlatform/OpenGl/GlPrim3DVertices.h"

class GlPrim3DTri final : public Prim3DTri
{
public:
    explicit GlPrim3DTri(Gl& gl);

    void Setup() override { buffers.Setup(); }
    void Teardown() override { buffers.Teardown(); }

protected:
    void DrawTriangleList(const Prim3DTriWriter& writer) override;

private:
    GlDynamicBatchBuffers<Prim3DTriVertex, kMaxVertexCount, kMaxIndexCount> buffers;
};
