/*
 * Computes the bone transforms of a mesh from up to three animation states. Blend first turns each
 * state's time or key frame index into a span of key frames, once for all bones. For each bone it
 * then reads the primary pose, moves it towards the secondary by weight, adds the overlay on top
 * and combines the result with the inverse base pose. IsPlayable must have accepted an animation
 * before its key frames are selected, as the selection divides by its time step and wraps by its
 * key frame count.
 */
#include "Core/Render/Mesh/MeshSkeletonBlend.h"

#include "Core/Math/Matrix33.h"
#include "Core/Math/Matrix44.h"
#include "Core/Render/Mesh/MeshAnimation.h"
#include "Core/Render/Mesh/MeshAnimationState.h"
#include "Core/Render/Mesh/MeshBlendOptions.h"
#include "Core/Render/Mesh/MeshBlendState.h"
#include "Core/Render/Mesh/MeshDef.h"
#include "Core/Utility/Output.h"

#include <algorithm>

namespace
{
// The largest float below 2^31: it and every float down to -2^31 convert to an int.
constexpr float kLargestIntFloat = 2147483520.0f;

// A key frame number at or beyond the key frame count: wrapped for a looping state, the last key
// frame for another. position is at least count and may exceed what an int holds.
int32_t KeyFrameBeyondEnd(float position, int32_t count, bool loop)
{
    if (!loop)
        return count - 1;
    // Past an int's range a position cannot be converted; so far from the start the wrap is no
    // longer a matter of key frames anyway.
    if (!(position < kLargestIntFloat))
        return 0;
    // Truncated before wrapping: position 25.7 of 10 key frames gives 25 % 10 = 5.
    return static_cast<int32_t>(position) % count;
}

// An animation may hold fewer bones than the mesh, and its three arrays may differ in length, so
// each is checked.
bool HoldsBone(const MeshAnimation& animation, const MeshKeyFrame& keyFrame, int32_t bone)
{
    return bone < animation.boneNames.Count() && bone < keyFrame.boneMatrices.Count() &&
           bone < keyFrame.boneRotations.Count();
}

Vector3 TranslationOf(const Matrix44& matrix)
{
    // The translation is in the fourth row, the layout for row vectors, where the left factor of a
    // product applies first.
    return Vector3(matrix.m[3][0], matrix.m[3][1], matrix.m[3][2]);
}
}

// With a time step of 0.1, time 0.25 is position 2.5: current 2, next 3, fraction 0.5.
MeshSkeletonBlend::KeyFrameSpan MeshSkeletonBlend::SelectKeyFrames(const MeshAnimationState& state, bool interpolate)
{
    const MeshAnimation& animation = *state.animation;
    const int32_t count = animation.keyFrames.Count();
    const float position = state.time / animation.frameTimeStep;
    KeyFrameSpan span;
    // Written as a negation so that a position that is not a number also ends at key frame 0.
    if (!(position > 0.0f))
    {
        span.current = 0;
        span.fraction = 0.0f;
    }
    else if (position >= static_cast<float>(count))
    {
        // At the end a looping state starts over at its first key frame exactly.
        span.current = KeyFrameBeyondEnd(position, count, state.loop);
        span.fraction = 0.0f;
    }
    else
    {
        span.current = static_cast<int32_t>(position);
        span.fraction = position - static_cast<float>(span.current);
    }
    // A state that doesn't loop has nothing after its last key frame and holds it.
    if (!interpolate || (!state.loop && span.current == count - 1))
    {
        span.next = span.current;
        span.fraction = 0.0f;
        return span;
    }
    // In a loop of 10 key frames, position 9.5 blends key frame 9 with key frame 0.
    span.next = (span.current + 1) % count;
    return span;
}

// Picks one key frame by index, not by time. Index 13 of 10 gives 3 when looping and 9 otherwise;
// an index of zero or less leaves current at its initial value.
MeshSkeletonBlend::KeyFrameSpan MeshSkeletonBlend::HeldKeyFrame(const MeshAnimationState& state)
{
    const int32_t count = state.animation->keyFrames.Count();
    KeyFrameSpan span;
    if (state.keyFrameIndex >= count)
        span.current = KeyFrameBeyondEnd(static_cast<float>(state.keyFrameIndex), count, state.loop);
    else if (state.keyFrameIndex > 0)
        span.current = state.keyFrameIndex;
    span.next = span.current;
    return span;
}

// On false the pose is untouched, and the caller decides what a missing bone means.
bool MeshSkeletonBlend::GetBonePose(const MeshAnimation& animation, const KeyFrameSpan& span, int32_t bone,
                                    BonePose& pose)
{
    const MeshKeyFrame& current = animation.keyFrames[span.current];
    if (!HoldsBone(animation, current, bone))
        return false;
    const Vector3 currentPosition = TranslationOf(current.boneMatrices[bone]);
    // An exact comparison is enough, because SelectKeyFrames assigns 0 where one key frame is
    // meant; next is not read then.
    if (span.fraction == 0.0f)
    {
        pose.position = currentPosition;
        pose.rotation = current.boneRotations[bone];
        return true;
    }
    const MeshKeyFrame& next = animation.keyFrames[span.next];
    if (!HoldsBone(animation, next, bone))
        return false;
    pose.position = currentPosition + (TranslationOf(next.boneMatrices[bone]) - currentPosition) * span.fraction;
    pose.rotation = Quaternion::Slerp(current.boneRotations[bone], next.boneRotations[bone], span.fraction);
    return true;
}

int32_t MeshSkeletonBlend::KeyFrameNumber(float time, float frameTimeStep)
{
    if (!(frameTimeStep > 0.0f))
        return 0;
    const float number = time / frameTimeStep;
    // Converting a float outside int's range is undefined, so both ends are clamped. A quotient
    // that is not a number fails both comparisons and gives 0.
    if (!(number > -kLargestIntFloat))
        return number < 0.0f ? -static_cast<int32_t>(kLargestIntFloat) : 0;
    return static_cast<int32_t>(std::min(number, kLargestIntFloat));
}

bool MeshSkeletonBlend::IsPlayable(const MeshAnimation* animation)
{
    return animation != nullptr && !animation->keyFrames.IsEmpty() && animation->frameTimeStep > 0.0f;
}

void MeshSkeletonBlend::Blend(const MeshBlendOptions& options, const MeshDef& def, MeshBlendState& state)
{
    // Returns with state.boneTransforms as they were, so the last pose stays.
    if (!options.animate || !IsPlayable(state.primary.animation))
        return;
    const MeshAnimation& primary = *state.primary.animation;
    const KeyFrameSpan primarySpan = SelectKeyFrames(state.primary, options.interpolate);

    // Blend is the primary's share: 0.75 leaves 0.25 for the secondary. With blending off the
    // primary gets everything and the secondary is skipped.
    const float weight = options.blend ? state.blend : 1.0f;
    const float secondaryWeight = 1.0f - weight;
    // A secondary of no weight changes no bone.
    const bool useSecondary = IsPlayable(state.secondary.animation) && secondaryWeight != 0.0f;
    KeyFrameSpan secondarySpan;
    if (useSecondary)
        secondarySpan = SelectKeyFrames(state.secondary, options.interpolate);

    const bool useOverlay = IsPlayable(state.overlay.animation);
    KeyFrameSpan overlaySpan;
    if (useOverlay)
        overlaySpan = HeldKeyFrame(state.overlay);

    // Bones from kMeshMaxBones on get no transform.
    const int32_t boneCount = std::min(def.bones.Count(), kMeshMaxBones);
    for (int32_t bone = 0; bone < boneCount; ++bone)
    {
        BonePose pose;
        if (!GetBonePose(primary, primarySpan, bone, pose))
            continue;
        if (useSecondary)
        {
            BonePose secondaryPose;
            // A bone the secondary lacks keeps its previous transform; it does not fall back to
            // the primary pose alone.
            if (!GetBonePose(*state.secondary.animation, secondarySpan, bone, secondaryPose))
                continue;
            // With x 10 in the primary, 20 in the secondary and a secondary weight of 0.25, x
            // becomes 12.5.
            pose.position += (secondaryPose.position - pose.position) * secondaryWeight;
            pose.rotation = Quaternion::Slerp(pose.rotation, secondaryPose.rotation, secondaryWeight);
        }
        BonePose overlayPose;
        // Here a missing bone only skips the overlay. Where present, it is added in full,
        // unaffected by the blend weight.
        if (useOverlay && GetBonePose(*state.overlay.animation, overlaySpan, bone, overlayPose))
        {
            pose.position += overlayPose.position;
            pose.rotation = Quaternion::Multiply(pose.rotation, overlayPose.rotation);
        }
        Matrix33 rotation;
        pose.rotation.ToMatrix33(rotation);
        Matrix44 animated;
        animated.FromRotationAndPosition(rotation, pose.position);
        // The inverse base pose stands on the left, so it takes a vertex into the bone's space
        // before the animated pose moves it.
        state.boneTransforms[bone] = def.bones[bone].inverseBasePose * animated;
    }
}
