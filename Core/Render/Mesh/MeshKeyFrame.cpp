#include "Core/Render/Mesh/MeshKeyFrame.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Math/Matrix33.h"

DEFINE_READ_WRITE_THROUGH_VISIT(MeshKeyFrame)

// The rotations are not archived: a read derives them from the bones' matrices.
template <typename Io>
void MeshKeyFrame::Visit(Io& io)
{
    io.DynamicList("boneCount", "bone", boneMatrices);
    if (!io.IsReading())
        return;
    boneRotations.SetMaxCount(boneMatrices.Count(), false);
    for (const Matrix44& matrix : boneMatrices)
    {
        Matrix33 rotation;
        rotation.FromMatrix44(matrix);
        boneRotations.PushBack().FromMatrix33(rotation);
    }
}
