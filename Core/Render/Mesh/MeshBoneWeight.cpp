/*
 * Sends both fields through one Visit, so reading and writing agree on keys and order, and sums
 * their checksums.
 */
#include "Core/Render/Mesh/MeshBoneWeight.h"

DEFINE_READ_WRITE_THROUGH_VISIT(MeshBoneWeight)

template <typename Io>
void MeshBoneWeight::Visit(Io& io)
{
    VisitMeshBoneIndex(io, "bi", boneIndex);
    io.Float("w", weight);
}

void MeshBoneWeight::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(ComputeFletcher32(int32_t(boneIndex)) + ComputeFletcher32(weight));
}
