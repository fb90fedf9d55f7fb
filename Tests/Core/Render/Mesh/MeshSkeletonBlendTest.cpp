/*
 * Feeds small generated animations to the skeleton blend and compares the resulting bone matrices
 * with poses worked out by hand. The choice of key frames is tested first on its own, since time,
 * looping and interpolation decide there which frames are mixed. The fixture tests then run the
 * whole blend of primary, secondary and overlay. Where a bone must stay untouched, a marker matrix
 * is stored beforehand and must still be there afterwards.
 */
#include "Core/Render/Mesh/MeshSkeletonBlend.h"

#include "Core/Render/Mesh/MeshAnimation.h"
#include "Core/Render/Mesh/MeshBlendOptions.h"
#include "Core/Render/Mesh/MeshBlendState.h"
#include "Core/Render/Mesh/MeshDef.h"
#include "Support/MeshAnimationBuilder.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using MeshAnimationBuilder::BonePose;

// Half of pi, in radians.
constexpr float kQuarterTurn = 1.5707964f;

void ExpectMatrixNear(const Matrix44& expected, const Matrix44& actual)
{
    // Compared element by element with a small tolerance, as rotations and blending leave rounding
    // errors.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_NEAR(expected.m[row][column], actual.m[row][column], 1e-5f) << "[" << row << "][" << column << "]";
}

// One bone standing still at the pose for every key frame.
std::unique_ptr<MeshAnimation> StillAnimation(const Matrix44& pose, int32_t keyFrameCount = 1)
{
    // With the same pose in each key frame, the playing time has no influence on the result.
    return MeshAnimationBuilder::Make(1, keyFrameCount, 0.1f, true, [&](int32_t, int32_t) { return pose; });
}

// The state holds a plain pointer, so the animation must outlive it. The tests keep the owner in a
// local variable for that reason.
MeshAnimationState Playing(MeshAnimation& animation, float time, bool loop = true)
{
    return MeshAnimationState(&animation, nullptr, time, loop);
}

// The first three fields are the input, the last three the expected span: the two key frames and
// how far the state stands between them.
struct SpanCase
{
    float time;
    bool loop;
    bool interpolate;
    int32_t current;
    int32_t next;
    float fraction;
};

// One bone is enough for most cases. The state keeps its matrices between two Blend calls of a
// test, which the tests of untouched bones rely on.
class MeshSkeletonBlendTest : public ::testing::Test
{
protected:
    void SetUp() override { MeshAnimationBuilder::AddBones(def, 1); }

    MeshDef def;
    MeshBlendState state;
    MeshBlendOptions options;
};

// Ten key frames of 0.1 s.
TEST(MeshSkeletonBlendSpanTest, SelectsTheKeyFramesAStateStandsBetween)
{
    // Time divided by 0.1 s gives the position: 0.25 s is 2.5, so frames 2 and 3 at one half.
    // Beyond the end the frame number wraps but the fraction is dropped: 2.35 s is frame 23, hence
    // 3, with fraction 0 rather than 0.5. A huge or negative time must start at frame 0 instead of
    // giving an index outside the animation.
    const SpanCase cases[] = {
        {0.25f, true, true, 2, 3, 0.5f},
        // The last key frame of a looping state blends into the first.
        {0.95f, true, true, 9, 0, 0.5f},
        // One that does not loop holds its last key frame.
        {0.95f, false, true, 9, 9, 0.0f},
        {0.25f, true, false, 2, 2, 0.0f},
        // At the end a looping state stands exactly at its first key frame.
        {1.0f, true, true, 0, 1, 0.0f},
        // Beyond the end a looping state wraps and another holds its last key frame.
        {2.35f, true, true, 3, 4, 0.0f},
        {2.35f, false, true, 9, 9, 0.0f},
        {1e30f, true, true, 0, 1, 0.0f},
        {-0.5f, true, true, 0, 1, 0.0f},
    };
    const std::unique_ptr<MeshAnimation> animation = StillAnimation(Matrix44(), 10);
    for (const SpanCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "time " << c.time << " loop " << c.loop << " interpolate " << c.interpolate);
        const MeshSkeletonBlend::KeyFrameSpan span =
            MeshSkeletonBlend::SelectKeyFrames(Playing(*animation, c.time, c.loop), c.interpolate);
        EXPECT_EQ(c.current, span.current);
        EXPECT_EQ(c.next, span.next);
        // The tolerance is needed because times such as 0.95 and the step 0.1 have no exact float
        // value.
        EXPECT_NEAR(c.fraction, span.fraction, 1e-4f);
    }
}

TEST(MeshSkeletonBlendSpanTest, AHeldKeyFrameBeyondTheAnimationWrapsOrHoldsTheLast)
{
    const std::unique_ptr<MeshAnimation> animation = StillAnimation(Matrix44(), 10);
    // Index 12 of ten frames wraps to 2 when looping and stops at 9 otherwise. A negative index
    // gives 0 and does not wrap backwards.
    const struct
    {
        int32_t index;
        bool loop;
        int32_t held;
    } cases[] = {{3, false, 3}, {12, true, 2}, {12, false, 9}, {-4, true, 0}};
    for (const auto& c : cases)
    {
        MeshAnimationState overlay = Playing(*animation, 0.0f, c.loop);
        overlay.keyFrameIndex = c.index;
        const MeshSkeletonBlend::KeyFrameSpan span = MeshSkeletonBlend::HeldKeyFrame(overlay);
        // Both ends of the span are the same frame, so a held frame is not interpolated.
        EXPECT_EQ(c.held, span.current) << "index " << c.index;
        EXPECT_EQ(c.held, span.next) << "index " << c.index;
    }
}

TEST_F(MeshSkeletonBlendTest, TwoAnimationsBlendedAtAHalfGiveTheHalfwayRotation)
{
    // Halfway between the translations (2, 0, 0) and (0, 4, 0) lies (1, 2, 0), and halfway to the
    // quarter turn an eighth.
    const std::unique_ptr<MeshAnimation> still = StillAnimation(BonePose(0.0f, Vector3(2.0f, 0.0f, 0.0f)));
    const std::unique_ptr<MeshAnimation> turned = StillAnimation(BonePose(kQuarterTurn, Vector3(0.0f, 4.0f, 0.0f)));
    state.primary = Playing(*still, 0.0f);
    state.secondary = Playing(*turned, 0.0f);
    state.blend = 0.5f;
    MeshSkeletonBlend::Blend(options, def, state);
    ExpectMatrixNear(BonePose(kQuarterTurn * 0.5f, Vector3(1.0f, 2.0f, 0.0f)), state.boneTransforms[0]);

    // Without blending the primary alone shapes the pose.
    options.blend = false;
    // The secondary and its weight of one half are still in the state, so the option alone must
    // switch them off.
    MeshSkeletonBlend::Blend(options, def, state);
    ExpectMatrixNear(BonePose(0.0f, Vector3(2.0f, 0.0f, 0.0f)), state.boneTransforms[0]);
}

TEST_F(MeshSkeletonBlendTest, InterpolationOffHoldsEachKeyFrame)
{
    // Key frame k turns the bone by 0.2 k radians.
    const std::unique_ptr<MeshAnimation> turning = MeshAnimationBuilder::Make(
        1, 4, 0.1f, true, [](int32_t frame, int32_t) { return BonePose(0.2f * float(frame)); });
    // 0.15 s stands halfway between frame 1 at 0.2 and frame 2 at 0.4 radians, which gives 0.3.
    state.primary = Playing(*turning, 0.15f);
    MeshSkeletonBlend::Blend(options, def, state);
    ExpectMatrixNear(BonePose(0.3f), state.boneTransforms[0]);

    options.interpolate = false;
    // The same time now holds frame 1, so the angle is 0.2.
    MeshSkeletonBlend::Blend(options, def, state);
    ExpectMatrixNear(BonePose(0.2f), state.boneTransforms[0]);
}

TEST_F(MeshSkeletonBlendTest, TheOverlayIsAddedAtItsKeyFrame)
{
    const std::unique_ptr<MeshAnimation> primary = StillAnimation(BonePose(0.0f, Vector3(1.0f, 0.0f, 0.0f)));
    // Frame 2 alone differs from the identity, so using another frame would leave the primary's
    // pose unchanged.
    const std::unique_ptr<MeshAnimation> overlay =
        MeshAnimationBuilder::Make(1, 3, 0.1f, true, [](int32_t frame, int32_t) {
            return frame == 2 ? BonePose(kQuarterTurn, Vector3(0.0f, 2.0f, 0.0f)) : Matrix44();
        });
    state.primary = Playing(*primary, 0.0f);
    state.overlay = Playing(*overlay, 0.0f);
    // The overlay is placed by this index and not by its time, which stays at 0.
    state.overlay.keyFrameIndex = 2;
    MeshSkeletonBlend::Blend(options, def, state);
    // The translations add up to (1, 2, 0) and the turn comes from the overlay alone.
    ExpectMatrixNear(BonePose(kQuarterTurn, Vector3(1.0f, 2.0f, 0.0f)), state.boneTransforms[0]);
}

TEST_F(MeshSkeletonBlendTest, TheBindPoseGivesIdentitySkinning)
{
    const Matrix44 bindPose = BonePose(kQuarterTurn, Vector3(0.0f, 1.0f, 3.0f));
    MeshDef bound;
    MeshBone& bone = bound.bones.PushBack();
    bone.basePose = bindPose;
    bone.inverseBasePose = bindPose;
    // Invert works in place, which is why the bind pose is copied first.
    bone.inverseBasePose.Invert();
    const std::unique_ptr<MeshAnimation> atBindPose = StillAnimation(bindPose);
    state.primary = Playing(*atBindPose, 0.0f);
    MeshSkeletonBlend::Blend(options, bound, state);
    // The stored matrix is the pose relative to the bind pose. A bone standing in its bind pose
    // therefore does not move the vertices.
    ExpectMatrixNear(Matrix44(), state.boneTransforms[0]);
}

TEST_F(MeshSkeletonBlendTest, NothingChangesWithoutAnimationOrAPrimary)
{
    // No animation in this test yields this translation, so finding it again shows that nothing
    // was written.
    const Matrix44 marker = BonePose(0.0f, Vector3(7.0f, 7.0f, 7.0f));
    state.boneTransforms[0] = marker;
    const std::unique_ptr<MeshAnimation> turned = StillAnimation(BonePose(kQuarterTurn));
    // A secondary cannot stand in for a missing primary.
    state.secondary = Playing(*turned, 0.0f);
    state.blend = 0.0f;
    MeshSkeletonBlend::Blend(options, def, state);
    ExpectMatrixNear(marker, state.boneTransforms[0]);

    state.primary = Playing(*turned, 0.0f);
    options.animate = false;
    MeshSkeletonBlend::Blend(options, def, state);
    ExpectMatrixNear(marker, state.boneTransforms[0]);
}

TEST_F(MeshSkeletonBlendTest, BonesAnAnimationLacksKeepTheirMatrices)
{
    OutputCapture output;
    MeshDef threeBones;
    MeshAnimationBuilder::AddBones(threeBones, 3);
    const Matrix44 marker = BonePose(0.0f, Vector3(7.0f, 7.0f, 7.0f));
    for (int32_t bone = 0; bone < 3; ++bone)
        state.boneTransforms[bone] = marker;
    // One bone named, and a second key frame that lacks even that one.
    std::unique_ptr<MeshAnimation> short_ = StillAnimation(BonePose(kQuarterTurn), 2);
    // Matrices and rotations are both cleared, so that no half of the pose is left to blend with.
    short_->keyFrames[1].boneMatrices.Clear();
    short_->keyFrames[1].boneRotations.Clear();
    // At time 0 the state stands exactly on the full first frame, so the empty second one does not
    // matter yet. Bones 1 and 2 have no data in either frame and keep the marker.
    state.primary = Playing(*short_, 0.0f);
    MeshSkeletonBlend::Blend(options, threeBones, state);
    ExpectMatrixNear(BonePose(kQuarterTurn), state.boneTransforms[0]);
    ExpectMatrixNear(marker, state.boneTransforms[1]);
    ExpectMatrixNear(marker, state.boneTransforms[2]);

    // Between the full key frame and the empty one the bone has no pose and keeps its matrix.
    state.boneTransforms[0] = marker;
    // Halfway between the two frames both are needed, and the second has no pose for the bone.
    state.primary.time = 0.05f;
    MeshSkeletonBlend::Blend(options, threeBones, state);
    ExpectMatrixNear(marker, state.boneTransforms[0]);

    // An overlay that lacks a bone adds nothing to it.
    const std::unique_ptr<MeshAnimation> full =
        MeshAnimationBuilder::Make(3, 1, 0.1f, true, [](int32_t, int32_t) { return BonePose(0.0f); });
    // The primary now covers three bones, so bone 2 loses its marker and shows the primary's pose,
    // while bone 0 also receives the overlay's turn.
    state.primary = Playing(*full, 0.0f);
    state.overlay = Playing(*short_, 0.0f);
    MeshSkeletonBlend::Blend(options, threeBones, state);
    ExpectMatrixNear(BonePose(kQuarterTurn), state.boneTransforms[0]);
    ExpectMatrixNear(BonePose(0.0f), state.boneTransforms[2]);
    // Missing bone data is a tolerated case and must not be reported.
    EXPECT_TRUE(output.IsClean());
}

TEST_F(MeshSkeletonBlendTest, AMeshOfMoreBonesThanTheLimitIsAnimatedUpToTheLimit)
{
    OutputCapture output;
    MeshDef manyBones;
    // Two bones over the limit, in the mesh and in the animation alike, so that neither of them
    // stops the loop early.
    MeshAnimationBuilder::AddBones(manyBones, kMeshMaxBones + 2);
    const std::unique_ptr<MeshAnimation> animation = MeshAnimationBuilder::Make(
        kMeshMaxBones + 2, 1, 0.1f, true, [](int32_t, int32_t bone) { return BonePose(0.01f * float(bone)); });
    state.primary = Playing(*animation, 0.0f);
    MeshSkeletonBlend::Blend(options, manyBones, state);
    // The angle grows with the bone number, so the last bone within the limit can be told from its
    // neighbours.
    ExpectMatrixNear(BonePose(0.01f * float(kMeshMaxBones - 1)), state.boneTransforms[kMeshMaxBones - 1]);
    EXPECT_TRUE(output.IsClean());
}
}
