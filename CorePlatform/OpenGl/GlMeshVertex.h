// The one vertex layout of static and skinned meshes in their vertex buffers (68 bytes, fields one
// after the other), its attributes at the effect format's locations, and the conversion from the
// mesh definition's vertex. Stands in for the Direct3D 9 mesh vertex and its vertex declaration.
#pragma once

#include "CorePlatform/OpenGl/GlVertexAttribute.h"

#include <cstdint>

struct MeshVertex;

struct GlMeshVertex
{
    float position[3] = {};
    float normal[3] = {};
    float uv[2] = {};
    // x, y, z and the bitangent sign.
    float tangent[4] = {};
    // The low bytes of the bone indices; 48 means no bone.
    uint8_t boneIndices[4] = {};
    float boneWeights[4] = {};

    // The six attributes of the layout; count receives their number.
    static const GlVertexAttribute* VertexAttributes(int32_t& count);
    // Position, normal, texture coordinate and tangent with the bitangent sign; bone index byte k
    // and weight k from the vertex's weight k, the rest 0.
    static GlMeshVertex ConvertVertex(const MeshVertex& vertex);
    // The streaming callback of the mesh definition: ConvertVertex of the vertex into element index
    // of buffer, an array of GlMeshVertex.
    static void StoreVertex(int32_t index, void* buffer, const MeshVertex& vertex);
};

static_assert(sizeof(GlMeshVertex) == 68, "the mesh vertex buffers hold 68-byte vertices");
