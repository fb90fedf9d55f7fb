// The vertex of the world-space quads, triangles and trails (32 bytes): the position, the diffuse
// colour as 0xAARRGGBB (B, G, R, A bytes in memory) and a texture coordinate for each of two stages.
#pragma once

#include <cstdint>

struct Prim3DTriVertex
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    uint32_t diffuse = 0;
    float u0 = 0.0f;
    float v0 = 0.0f;
    float u1 = 0.0f;
    float v1 = 0.0f;
};

static_assert(sizeof(Prim3DTriVertex) == 32, "the vertex layout of the device buffers");
