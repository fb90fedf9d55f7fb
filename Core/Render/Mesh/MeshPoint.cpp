#include "Core/Render/Mesh/MeshPoint.h"

namespace
{
template <typename Fields>
void VisitPoint(Fields fields, MeshPoint& point)
{
    fields.String("name", point.name.GetBuffer(), point.name.Capacity());
    VisitMeshBoneIndex(fields, "boneIndex", point.boneIndex);
    fields.Object("basis", point.basis);
}
}

void MeshPoint::Read(Archive& archive)
{
    VisitPoint(FieldReader{archive}, *this);
}

void MeshPoint::Write(Archive& archive)
{
    VisitPoint(FieldWriter{archive}, *this);
}
