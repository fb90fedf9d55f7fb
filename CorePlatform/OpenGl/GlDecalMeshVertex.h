// The vertex a decal mesh is drawn from (stands in for D3D9DecalMeshVertex), 52 bytes: position,
// normal, the colour as one A8R8G8B8 value (B, G, R, A bytes in memory), the tangent with a w of
// 1.0, and the texture coordinate; each is an attribute of the decal effects at the effect
// format's locations (0 inPosition, 1 inNormal, 2 inColor, 5 inTangent, 3 inTexCoord0).
#pragma once

#include "CorePlatform/OpenGl/GlVertexAttribute.h"

#include <cstddef>
#include <cstdint>
#include <epoxy/gl.h>

struct GlDecalMeshVertex
{
    float position[3] = {0.0f, 0.0f, 0.0f};
    float normal[3] = {0.0f, 0.0f, 0.0f};
    uint32_t color = 0;
    float tangent[3] = {0.0f, 0.0f, 0.0f};
    float tangentW = 1.0f;
    float u = 0.0f;
    float v = 0.0f;
};

static_assert(sizeof(GlDecalMeshVertex) == 52, "the decal vertex of the device buffers");
static_assert(offsetof(GlDecalMeshVertex, position) == 0 && offsetof(GlDecalMeshVertex, normal) == 12 &&
                  offsetof(GlDecalMeshVertex, color) == 24 && offsetof(GlDecalMeshVertex, tangent) == 28 &&
                  offsetof(GlDecalMeshVertex, tangentW) == 40 && offsetof(GlDecalMeshVertex, u) == 44 &&
                  offsetof(GlDecalMeshVertex, v) == 48,
              "the decal effects read the fields at these offsets");

inline constexpr GlVertexAttribute kGlDecalMeshVertexLayout[] = {
    {0, 3, GL_FLOAT, false, uint32_t(offsetof(GlDecalMeshVertex, position))},
    {1, 3, GL_FLOAT, false, uint32_t(offsetof(GlDecalMeshVertex, normal))},
    {2, GL_BGRA, GL_UNSIGNED_BYTE, true, uint32_t(offsetof(GlDecalMeshVertex, color))},
    // The tangent and its w are read as one four-component attribute.
    {5, 4, GL_FLOAT, false, uint32_t(offsetof(GlDecalMeshVertex, tangent))},
    {3, 2, GL_FLOAT, false, uint32_t(offsetof(GlDecalMeshVertex, u))},
};
inline constexpr int32_t kGlDecalMeshVertexLayoutCount = 5;
