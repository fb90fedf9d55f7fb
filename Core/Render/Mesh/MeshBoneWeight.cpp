#include "Core/Render/Mesh/MeshBoneWeight.h"

namespace
{
template <typename Fields>
void VisitBoneWeight(Fields fields, MeshBoneWeight& boneWeight)
{
    VisitMeshBoneIndex(fields, "bi", boneWeight.boneIndex);
    fields.Float("w", boneWeight.weight);
}
}

void MeshBoneWeight::Read(Archive& archive)
{
    VisitBoneWeight(FieldReader{archive}, *this);
}

void MeshBoneWeight::Write(Archive& archive)
{
    VisitBoneWeight(FieldWriter{archive}, *this);
}

void MeshBoneWeight::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(ComputeFletcher32(int32_t(boneIndex)) + ComputeFletcher32(weight));
}
