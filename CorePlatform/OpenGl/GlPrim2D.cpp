/*
 * Turns the cached fill areas of a batch into quads, four vertices and six indices each, and draws
 * them in one call. The device supplies the memory to fill and the base that the indices count
 * from.
 */
#include "CorePlatform/OpenGl/GlPrim2D.h"

void GlPrim2D::RenderBuffers(ShaderId shaderId, const Cache& fillAreas)
{
    const int32_t count = fillAreas.Count();
    device.Draw(shaderId, count * 4, count * 6, "GlPrim2D-RenderBuffersIfNeeded",
                [&fillAreas, count](GlPrim2DVertex* vertices, uint16_t* indices, int32_t base) {
                    for (int32_t i = 0; i < count; ++i)
                    {
                        const FillArea& area = fillAreas[i];
                        const uint32_t diffuse = Color::ToArgb32(area.color);
                        const UvRect& uv = area.texRect;
                        const float us[4] = {uv.leftU, uv.rightU, uv.rightU, uv.leftU};
                        const float vs[4] = {uv.topV, uv.topV, uv.bottomV, uv.bottomV};
                        for (int32_t corner = 0; corner < 4; ++corner)
                        {
                            GlPrim2DVertex& vertex = vertices[i * 4 + corner];
                            // Reset first, so fields not set below hold their defaults rather than
                            // what the memory held.
                            vertex = GlPrim2DVertex();
                            vertex.x = float(area.corners[corner].x);
                            vertex.y = float(area.corners[corner].y);
                            vertex.diffuse = diffuse;
                            vertex.u = us[corner];
                            vertex.v = vs[corner];
                        }
                        const uint16_t order[6] = {0, 1, 2, 2, 3, 0};
                        // Two triangles share the diagonal from corner 0 to corner 2. With base
                        // 100, area 2 gets 108, 109, 110 and 110, 111, 108.
                        for (int32_t k = 0; k < 6; ++k)
                            indices[i * 6 + k] = static_cast<uint16_t>(base + i * 4 + order[k]);
                    }
                });
}
