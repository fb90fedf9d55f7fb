// A bone of a mesh: its name and bind-pose transform in mesh space, with that transform's inverse
// computed as the bone is read.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Matrix44.h"
#include "Core/Render/Mesh/MeshIndexField.h"
#include "Core/String/FixedString.h"

struct MeshBone : public Archivable
{
    // "name", "basePose". A base pose without an inverse leaves inverseBasePose the identity; the
    // mesh refuses such a bone.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // False when basePose has no inverse in floats.
    bool HasInverse() const;

    FixedString<kMeshNameCapacity> name;
    Matrix44 basePose;
    Matrix44 inverseBasePose;

private:
    template <typename Io>
    void Visit(Io& io);
};
