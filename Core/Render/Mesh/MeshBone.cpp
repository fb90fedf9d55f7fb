#include "Core/Render/Mesh/MeshBone.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(MeshBone)

template <typename Io>
void MeshBone::Visit(Io& io)
{
    io.String("name", name.GetBuffer(), name.Capacity());
    io.Matrix44("basePose", basePose);
    if (!io.IsReading())
        return;
    inverseBasePose = basePose;
    if (!inverseBasePose.TryInvert())
        inverseBasePose.SetIdentity();
}

bool MeshBone::HasInverse() const
{
    Matrix44 inverse = basePose;
    return inverse.TryInvert();
}
