/*
 * Reads and writes a bone's name and base pose; the inverse is derived on reading and is not
 * written.
 */
#include "Core/Render/Mesh/MeshBone.h"

void MeshBone::Read(Archive& archive)
{
    archive.ReadStringOrEmpty("name", name.GetBuffer(), name.Capacity());
    archive.ReadMatrix44("basePose", basePose);
    inverseBasePose = basePose;
    if (!inverseBasePose.TryInvert())
        inverseBasePose.SetIdentity();
}

void MeshBone::Write(Archive& archive)
{
    archive.WriteString("name", name.GetBuffer(), name.Capacity());
    archive.WriteMatrix44("basePose", basePose);
}

// Inverts a copy afresh, because the identity that Read falls back on cannot be told from a
// genuine inverse.
bool MeshBone::HasInverse() const
{
    Matrix44 inverse = basePose;
    return inverse.TryInvert();
}
