#include "Core/Render/Mesh/MeshKeyFrame.h"

#include "Core/Math/Matrix33.h"

void MeshKeyFrame::Read(Archive& archive)
{
    ReadDynamicVector(archive, "boneCount", "bone", boneMatrices);
    boneRotations.SetMaxCount(boneMatrices.Count(), false);
    for (const Matrix44& matrix : boneMatrices)
    {
        Matrix33 rotation;
        rotation.FromMatrix44(matrix);
        boneRotations.PushBack().FromMatrix33(rotation);
    }
}

void MeshKeyFrame::Write(Archive& archive)
{
    WriteDynamicVector(archive, "boneCount", "bone", boneMatrices);
}
