// A vertex of a mesh as its file holds it: position, normal and tangent, the bitangent sign that
// travels with the tangent to the shaders, one texture coordinate and up to four bone weights.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Vector3.h"
#include "Core/Render/Mesh/MeshBoneWeight.h"
#include "Core/Render/Uv.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/FixedVector.h"

#include <cstdint>

constexpr int32_t kMeshMaxBoneWeights = 4;
using MeshBoneWeights = FixedVector<MeshBoneWeight, kMeshMaxBoneWeights>;

struct MeshVertex : public Archivable, public Checksummable
{
    MeshVertex() = default;
    MeshVertex(const MeshVertex&) = default;
    MeshVertex& operator=(const MeshVertex&) = default;
    virtual ~MeshVertex() = default;

    // "p", "n", "t", "bs", "tc0", then the count "bwc" and that many "bw". A count above four is
    // reported, no weight is read and the read is marked failed: the fields after it cannot line up.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The sum of the Fletcher-32 terms of every float and of each weight's checksum.
    void GetChecksum(int32_t& checksum) const override;

    Vector3 p;
    Vector3 n;
    Vector3 t;
    float bs = 1.0f;
    Uv tc0;
    MeshBoneWeights boneWeights;

private:
    template <typename Io>
    void Visit(Io& io);
};

// Whether every weight names kMeshNoBone or a bone below boneCount.
bool AreMeshBoneIndicesHeld(const MeshBoneWeights& boneWeights, int32_t boneCount);
