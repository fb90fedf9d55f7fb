/*
 * Describes the mesh vertex layout to OpenGL and fills it from the definition's vertices.
 * GlMeshResource uses the attribute table when it records its vertex array, and reaches the
 * conversion either directly or through StoreVertex while streaming. The table takes its offsets
 * from the struct, so the two stay in step when fields move.
 */
#include "CorePlatform/OpenGl/GlMeshVertex.h"

#include "Core/Render/Mesh/MeshVertex.h"
#include "Core/Utility/Output.h"

#include <cstddef>
#include <epoxy/gl.h>

namespace
{
// The effect format's locations: 0 inPosition, 1 inNormal, 3 inTexCoord0, 5 inTangent,
// 6 inBoneIndices, 7 inBoneWeights. The index bytes reach the programs as the numbers they hold.
constexpr GlVertexAttribute kMeshVertexAttributes[] = {
    {0, 3, GL_FLOAT, false, uint32_t(offsetof(GlMeshVertex, position))},
    {1, 3, GL_FLOAT, false, uint32_t(offsetof(GlMeshVertex, normal))},
    {3, 2, GL_FLOAT, false, uint32_t(offsetof(GlMeshVertex, uv))},
    {5, 4, GL_FLOAT, false, uint32_t(offsetof(GlMeshVertex, tangent))},
    {6, 4, GL_UNSIGNED_BYTE, false, uint32_t(offsetof(GlMeshVertex, boneIndices))},
    {7, 4, GL_FLOAT, false, uint32_t(offsetof(GlMeshVertex, boneWeights))},
};
}

const GlVertexAttribute* GlMeshVertex::VertexAttributes(int32_t& count)
{
    count = int32_t(sizeof(kMeshVertexAttributes) / sizeof(kMeshVertexAttributes[0]));
    return kMeshVertexAttributes;
}

GlMeshVertex GlMeshVertex::ConvertVertex(const MeshVertex& vertex)
{
    GlMeshVertex converted;
    converted.position[0] = vertex.p.x;
    converted.position[1] = vertex.p.y;
    converted.position[2] = vertex.p.z;
    converted.normal[0] = vertex.n.x;
    converted.normal[1] = vertex.n.y;
    converted.normal[2] = vertex.n.z;
    converted.uv[0] = vertex.tc0.u;
    converted.uv[1] = vertex.tc0.v;
    converted.tangent[0] = vertex.t.x;
    converted.tangent[1] = vertex.t.y;
    converted.tangent[2] = vertex.t.z;
    converted.tangent[3] = vertex.bs;
    // The definition's vertex may hold no more than four weights, the size of both target arrays.
    for (int32_t k = 0; k < vertex.boneWeights.Count(); ++k)
    {
        // Only the low byte is kept: 48 stays 48, while 300 would become 44.
        converted.boneIndices[k] = static_cast<uint8_t>(vertex.boneWeights[k].boneIndex & 0xFF);
        converted.boneWeights[k] = vertex.boneWeights[k].weight;
    }
    return converted;
}

// Checks for a null buffer and a negative index only; the upper bound is the caller's to check,
// since the untyped buffer carries no length.
void GlMeshVertex::StoreVertex(int32_t index, void* buffer, const MeshVertex& vertex)
{
    if (!ASSERT(buffer != NULL && index >= 0))
        return;
    static_cast<GlMeshVertex*>(buffer)[index] = ConvertVertex(vertex);
}
