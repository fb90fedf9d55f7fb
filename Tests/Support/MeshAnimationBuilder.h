// Skeletons, points and animations built in code for the blending tests and benchmarks: bones named
// "Bone0", "Bone1", ... and key frames whose rotations are computed as a read would.
#pragma once

#include "Core/Math/Matrix33.h"
#include "Core/Math/Matrix44.h"
#include "Core/Render/Mesh/MeshAnimation.h"
#include "Core/Render/Mesh/MeshDef.h"
#include "Core/String/FixedString.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace MeshAnimationBuilder
{
// A bone transform turned by angle radians about Z and moved to position.
inline Matrix44 BonePose(float angleZ, const Vector3& position = Vector3())
{
    Matrix44 pose;
    pose.SetRotationZ(angleZ);
    pose.m[3][0] = position.x;
    pose.m[3][1] = position.y;
    pose.m[3][2] = position.z;
    return pose;
}

inline FixedString<kMeshNameCapacity> BoneName(int32_t bone)
{
    return FixedString<kMeshNameCapacity>("Bone%d", bone);
}

// boneCount bones with identity bind poses.
inline void AddBones(MeshDef& def, int32_t boneCount)
{
    for (int32_t bone = 0; bone < boneCount; ++bone)
        def.bones.PushBack().name = BoneName(bone);
}

// A named point at position, following boneIndex (kMeshNoBone for none).
inline void AddPoint(MeshDef& def, const char* name, uint16_t boneIndex, const Vector3& position)
{
    MeshPoint& point = def.points.PushBack();
    point.name = name;
    point.boneIndex = boneIndex;
    point.basis.position = position;
}

// A key frame of the given bone transforms, with their rotations as a read computes them.
inline void AddKeyFrame(MeshAnimation& animation, const std::function<Matrix44(int32_t bone)>& poseOfBone,
                        int32_t boneCount)
{
    MeshKeyFrame& keyFrame = animation.keyFrames.PushBack();
    for (int32_t bone = 0; bone < boneCount; ++bone)
    {
        const Matrix44 pose = poseOfBone(bone);
        keyFrame.boneMatrices.PushBack(pose);
        Matrix33 rotation;
        rotation.FromMatrix44(pose);
        keyFrame.boneRotations.PushBack().FromMatrix33(rotation);
    }
}

// An animation of boneCount bones over keyFrameCount key frames of frameTimeStep seconds, each
// bone's transform given by poseOf(keyFrame, bone).
inline std::unique_ptr<MeshAnimation> Make(int32_t boneCount, int32_t keyFrameCount, float frameTimeStep, bool loop,
                                           const std::function<Matrix44(int32_t keyFrame, int32_t bone)>& poseOf)
{
    auto animation = std::make_unique<MeshAnimation>();
    animation->frameTimeStep = frameTimeStep;
    animation->shouldLoop = loop;
    for (int32_t bone = 0; bone < boneCount; ++bone)
        animation->boneNames.PushBack(BoneName(bone));
    for (int32_t frame = 0; frame < keyFrameCount; ++frame)
        AddKeyFrame(
            *animation, [&](int32_t bone) { return poseOf(frame, bone); }, boneCount);
    return animation;
}
}
