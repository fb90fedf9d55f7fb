// The 2D batches' vertex (32 bytes): x, y in render-target pixels from the top left, z 0, rhw 1, the
// diffuse colour as 0xAARRGGBB (B, G, R, A bytes in memory), a specular colour never written, and
// one texture coordinate. Its attributes sit at the effect format's locations.
#pragma once

#include "CorePlatform/OpenGl/GlVertexAttribute.h"

#include <cstddef>
#include <cstdint>
#include <epoxy/gl.h>

struct GlPrim2DVertex
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float rhw = 1.0f;
    uint32_t diffuse = 0;
    uint32_t specular = 0;
    float u = 0.0f;
    float v = 0.0f;
};

inline constexpr GlVertexAttribute kGlPrim2DVertexLayout[] = {
    {0, 4, GL_FLOAT, false, uint32_t(offsetof(GlPrim2DVertex, x))},
    {2, GL_BGRA, GL_UNSIGNED_BYTE, true, uint32_t(offsetof(GlPrim2DVertex, diffuse))},
    {3, 2, GL_FLOAT, false, uint32_t(offsetof(GlPrim2DVertex, u))},
};
inline constexpr int32_t kGlPrim2DVertexLayoutCount = 3;
