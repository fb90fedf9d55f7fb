#include "Core/Render/Mesh/MeshVertex.h"

#include "Core/Archive/ArchiveFieldIo.h"

namespace
{
template <typename Fields>
void VisitVertex(Fields fields, MeshVertex& vertex)
{
    fields.Vector3("p", vertex.p);
    fields.Vector3("n", vertex.n);
    fields.Vector3("t", vertex.t);
    fields.Float("bs", vertex.bs);
    fields.Object("tc0", vertex.tc0);
    fields.List("bwc", "bw", vertex.boneWeights, false);
}

uint32_t VectorTerms(const Vector3& v)
{
    return ComputeFletcher32(v.x) + ComputeFletcher32(v.y) + ComputeFletcher32(v.z);
}
}

void MeshVertex::Read(Archive& archive)
{
    boneWeights.Clear();
    VisitVertex(FieldReader{archive}, *this);
}

void MeshVertex::Write(Archive& archive)
{
    VisitVertex(FieldWriter{archive}, *this);
}

void MeshVertex::GetChecksum(int32_t& checksum) const
{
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
        if (boneWeight.boneIndex != kMeshNoBone && boneWeight.boneIndex >= boneCount)
            return false;
    }
    return true;
}
