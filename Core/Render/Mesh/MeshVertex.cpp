/*
 * Reads and writes a vertex through one Visit, sums its checksum and checks its bone indices
 * against a bone count.
 */
#include "Core/Render/Mesh/MeshVertex.h"

#include "Core/Archive/ArchiveFieldIo.h"

namespace
{
uint32_t VectorTerms(const Vector3& v)
{
    return ComputeFletcher32(v.x) + ComputeFletcher32(v.y) + ComputeFletcher32(v.z);
}
}

DEFINE_READ_WRITE_THROUGH_VISIT(MeshVertex)

template <typename Io>
void MeshVertex::Visit(Io& io)
{
    // Reading into a used vertex starts from an empty weight list, so no old weight survives.
    if (io.IsReading())
        boneWeights.Clear();
    io.Vector3("p", p);
    io.Vector3("n", n);
    io.Vector3("t", t);
    io.Float("bs", bs);
    io.Object("tc0", tc0);
    io.List("bwc", "bw", boneWeights, false);
}

void MeshVertex::GetChecksum(int32_t& checksum) const
{
    // Summed unsigned, where overflow wraps instead of being undefined. Being a plain sum, it
    // stays the same when the weights are reordered.
    uint32_t sum = VectorTerms(p) + VectorTerms(n) + VectorTerms(t) + ComputeFletcher32(bs) + ComputeFletcher32(tc0.u) +
                   ComputeFletcher32(tc0.v);
    for (const MeshBoneWeight& boneWeight : boneWeights)
    {
        int32_t weightChecksum = 0;
        boneWeight.GetChecksum(weightChecksum);
        sum += static_cast<uint32_t>(weightChecksum);
    }
    checksum = static_cast<int32_t>(sum);
}

bool AreMeshBoneIndicesHeld(const MeshBoneWeights& boneWeights, int32_t boneCount)
{
    for (const MeshBoneWeight& boneWeight : boneWeights)
    {
        // With a boneCount of 30, index 29 passes and 30 fails; kMeshNoBone passes for any count.
        if (boneWeight.boneIndex != kMeshNoBone && boneWeight.boneIndex >= boneCount)
            return false;
    }
    return true;
}
