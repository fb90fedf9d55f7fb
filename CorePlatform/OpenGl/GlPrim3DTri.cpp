#include "CorePlatform/OpenGl/GlPrim3DTri.h"

#include "Core/Utility/Output.h"

GlPrim3DTri::GlPrim3DTri(Gl& gl)
    : buffers(gl, kGlPrim3DTriVertexLayout, kGlPrim3DTriVertexLayoutCount)
{
}

void GlPrim3DTri::DrawTriangleList(const Prim3DTriWriter& writer)
{
    buffers.Draw(writer.VertexCount(), writer.IndexCount(), "RenderBuffersIfNeeded",
                 [&writer](Prim3DTriVertex* vertices, uint16_t* indices, int32_t base) {
                     // Every list is drawn as soon as it is written, so none is pending before
                     // it and its indices count from its own first vertex.
                     ASSERT_AS(base == 0, "base == 0");
                     writer.Write(vertices, indices);
                 });
}
