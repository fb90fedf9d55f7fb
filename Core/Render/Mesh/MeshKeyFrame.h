// One key frame of a skeletal animation: a transform per driven bone, and the rotation of each as
// a quaternion, computed as the key frame is read. A bone's translation is its matrix's fourth row.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Matrix44.h"
#include "Core/Math/Quaternion.h"
#include "Core/Type/DynamicVector.h"

struct MeshKeyFrame : public Archivable
{
    // "boneCount", then that many "bone" matrices.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    DynamicVector<Matrix44> boneMatrices;
    DynamicVector<Quaternion> boneRotations;

private:
    template <typename Io>
    void Visit(Io& io);
};
