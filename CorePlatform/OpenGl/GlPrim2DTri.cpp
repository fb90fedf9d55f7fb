/*
 * Expands the cached triangles into three vertices and three indices each and submits them as one
 * batch, with the texture left as it was bound before.
 */
#include "CorePlatform/OpenGl/GlPrim2DTri.h"

void GlPrim2DTri::RenderBuffers(ShaderId shaderId, const Cache& triangles)
{
    const int32_t count = triangles.Count();
    device.Draw(shaderId, count * 3, count * 3, "GlPrim2DTri-RenderBuffersIfNeeded",
                [&triangles, count](GlPrim2DVertex* vertices, uint16_t* indices, int32_t base) {
                    for (int32_t i = 0; i < count; ++i)
                    {
                        const Triangle& triangle = triangles[i];
                        // The colour is packed once and given to all three corners, so a triangle
                        // is flat in colour.
                        const uint32_t diffuse = Color::ToArgb32(triangle.color);
                        for (int32_t k = 0; k < 3; ++k)
                        {
                            GlPrim2DVertex& vertex = vertices[i * 3 + k];
                            vertex = GlPrim2DVertex();
                            vertex.x = float(triangle.points[k].x);
                            vertex.y = float(triangle.points[k].y);
                            vertex.diffuse = diffuse;
                            vertex.u = triangle.uvs[k].u;
                            vertex.v = triangle.uvs[k].v;
                            // No vertex is shared between triangles, so the indices simply count
                            // up: with base 30, triangle 2 gets 36, 37 and 38.
                            indices[i * 3 + k] = static_cast<uint16_t>(base + i * 3 + k);
                        }
                    }
                });
}
