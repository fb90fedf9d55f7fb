// The vertex layouts of the OpenGL world-space batches, at the effect format's locations: the line
// vertex (16 bytes: position, diffuse colour as B, G, R, A bytes), the triangle batcher's vertex of
// Prim3DTriVertex (position, diffuse, two texture coordinates) and the unit shapes' vertex
// (32 bytes: position, normal, one texture coordinate).
#pragma once

#include "Core/Render/Prim/Prim3DTriVertex.h"
#include "CorePlatform/OpenGl/GlVertexAttribute.h"

#include <cstddef>
#include <cstdint>
#include <epoxy/gl.h>

struct GlPrim3DLineVertex
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    uint32_t diffuse = 0;
};

struct GlPrim3DMeshVertex
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float nx = 0.0f;
    float ny = 0.0f;
    float nz = 0.0f;
    float u = 0.0f;
    float v = 0.0f;
};

static_assert(sizeof(GlPrim3DLineVertex) == 16, "the line vertex of the device buffers");
static_assert(sizeof(GlPrim3DMeshVertex) == 32, "the shape vertex of the device buffers");

inline constexpr GlVertexAttribute kGlPrim3DLineVertexLayout[] = {
    {0, 3, GL_FLOAT, false, uint32_t(offsetof(GlPrim3DLineVertex, x))},
    {2, GL_BGRA, GL_UNSIGNED_BYTE, true, uint32_t(offsetof(GlPrim3DLineVertex, diffuse))},
};
inline constexpr int32_t kGlPrim3DLineVertexLayoutCount = 2;

inline constexpr GlVertexAttribute kGlPrim3DTriVertexLayout[] = {
    {0, 3, GL_FLOAT, false, uint32_t(offsetof(Prim3DTriVertex, x))},
    {2, GL_BGRA, GL_UNSIGNED_BYTE, true, uint32_t(offsetof(Prim3DTriVertex, diffuse))},
    {3, 2, GL_FLOAT, false, uint32_t(offsetof(Prim3DTriVertex, u0))},
    {4, 2, GL_FLOAT, false, uint32_t(offsetof(Prim3DTriVertex, u1))},
};
inline constexpr int32_t kGlPrim3DTriVertexLayoutCount = 4;

inline constexpr GlVertexAttribute kGlPrim3DMeshVertexLayout[] = {
    {0, 3, GL_FLOAT, false, uint32_t(offsetof(GlPrim3DMeshVertex, x))},
    {1, 3, GL_FLOAT, false, uint32_t(offsetof(GlPrim3DMeshVertex, nx))},
    {3, 2, GL_FLOAT, false, uint32_t(offsetof(GlPrim3DMeshVertex, u))},
};
inline constexpr int32_t kGlPrim3DMeshVertexLayoutCount = 3;
