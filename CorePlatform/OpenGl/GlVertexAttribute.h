// One attribute of a vertex layout as a dynamic vertex buffer states it: the attribute location of
// the effect format (0 inPosition, 2 inColor as B, G, R, A bytes, 3 inTexCoord0, ...), its
// component count (GL_BGRA for four bytes in B, G, R, A order) and OpenGL type, whether integers are normalised to
// 0..1, and its byte offset in the vertex.
#pragma once

#include <cstdint>

struct GlVertexAttribute
{
    uint32_t location = 0;
    int32_t componentCount = 0;
    uint32_t type = 0;
    bool isNormalized = false;
    uint32_t offset = 0;
};
