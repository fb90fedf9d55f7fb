#include "Core/Render/Mesh/MeshPoint.h"

DEFINE_READ_WRITE_THROUGH_VISIT(MeshPoint)

template <typename Io>
void MeshPoint::Visit(Io& io)
{
    io.String("name", name.GetBuffer(), name.Capacity());
    VisitMeshBoneIndex(io, "boneIndex", boneIndex);
    io.Object("basis", basis);
}
