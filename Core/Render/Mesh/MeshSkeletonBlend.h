// The blend computation of a mesh's skeleton: each bone's pose interpolated between the key frames
// its animations stand between, the primary cross-faded into the secondary, the overlay added on
// top, and the result carried from the bind pose into the skinning matrices. Runs on the blender's
// thread over a copy of a mesh's blend state.
#pragma once

#include "Core/Math/Quaternion.h"
#include "Core/Math/Vector3.h"

#include <cstdint>

class MeshAnimation;
class MeshDef;
struct MeshAnimationState;
struct MeshBlendOptions;
struct MeshBlendState;

class MeshSkeletonBlend
{
public:
    // The two key frames a state's time falls between, and how far it is from the first to the next.
    struct KeyFrameSpan
    {
        int32_t current = 0;
        int32_t next = 0;
        float fraction = 0.0f;
    };

    // One bone's pose: its translation and rotation.
    struct BonePose
    {
        Vector3 position;
        Quaternion rotation;
    };

    // The key frames of a state whose animation has key frames and a frame step above 0. A time
    // beyond the last key frame wraps a looping state and holds the last key frame of another, so
    // that no key frame past the animation's own is named; a time below 0 stands at the first.
    // Without interpolation, and at the last key frame of a state that does not loop, the span
    // holds its current key frame.
    static KeyFrameSpan SelectKeyFrames(const MeshAnimationState& state, bool interpolate);
    // The key frame at the state's keyFrameIndex, held; an index beyond the key frames wraps or holds
    // the last as above.
    static KeyFrameSpan HeldKeyFrame(const MeshAnimationState& state);
    // The bone's pose over the span; false when a key frame the span reads lacks the bone.
    static bool GetBonePose(const MeshAnimation& animation, const KeyFrameSpan& span, int32_t bone, BonePose& pose);
    // trunc(time / frameTimeStep), 0 for a frame step that is not above 0 or a result that is no
    // number, and held to what an int holds.
    static int32_t KeyFrameNumber(float time, float frameTimeStep);
    // True for an animation that has key frames and a frame step above 0; others are not blended.
    static bool IsPlayable(const MeshAnimation* animation);

    // Rewrites the skinning matrices of the definition's bones (at most kMeshMaxBones) from the
    // state's animations. Nothing changes without a playable primary animation or with animation
    // switched off. A bone that the primary, or a secondary that carries weight, lacks keeps its
    // matrix; an overlay that lacks a bone adds nothing to it.
    static void Blend(const MeshBlendOptions& options, const MeshDef& def, MeshBlendState& state);
};
