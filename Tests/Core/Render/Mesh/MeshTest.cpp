/*
 * Takes a Mesh through its animation work: choosing animations, advancing time and blend weight,
 * posing bones and handing them to a shader. The animations come from MeshAnimationBuilder with
 * regular frames and poses, so results can be worked out by hand. Tests write into the mesh's own
 * MeshBlendState through GetBlendState, call a method and read the same state back. Drawing is
 * judged by what a recording shader and mesh resource noted.
 */
#include "Core/Render/Mesh/Mesh.h"

#include "Core/Render/Mesh/MeshAnimation.h"
#include "Core/Render/Mesh/MeshBlendOptions.h"
#include "Core/Render/Mesh/MeshResource.h"
#include "Core/Render/Mesh/MeshSystem.h"
#include "Support/MeshAnimationBuilder.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingShaderSystem.h"
#include "Support/ScopedMeshSystems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
using MeshAnimationBuilder::BonePose;

// Ten key frames of 0.1 s over the bones.
std::unique_ptr<MeshAnimation> TenFrames(int32_t boneCount, bool loop = true)
{
    // Each frame's pose value equals its start time: frame 3 begins at 0.3 s and is posed at 0.3,
    // the same for every bone. Ten frames make an animation of 1.0 s, the length the time checks
    // below count on.
    return MeshAnimationBuilder::Make(boneCount, 10, 0.1f, loop,
                                      [](int32_t frame, int32_t) { return BonePose(0.1f * float(frame)); });
}

MeshAnimationState Request(MeshAnimation* animation, float time = 0.0f, bool loop = true)
{
    return MeshAnimationState(animation, nullptr, time, loop);
}

// Two bones, one material, one triangle.
MeshDef TwoBoneFigure()
{
    MeshDef def;
    def.materials.PushBack();
    MeshAnimationBuilder::AddBones(def, 2);
    def.userData.specularExponent = 12.0f;
    for (int32_t i = 0; i < 3; ++i)
        def.vertices.PushBack().p = Vector3(float(i), 0.0f, 0.0f);
    def.vertexCount = 3;
    MeshTriangle& triangle = def.triangles.PushBack();
    triangle.v1 = 1;
    triangle.v2 = 2;
    return def;
}

// The mesh files are written before a mesh is made from them. Figure has two bones; Rock has two
// materials and no bones, for the shader that expects some.
class MeshTest : public ::testing::Test
{
protected:
    MeshTest()
    {
        MeshDef figure = TwoBoneFigure();
        systems.WriteMesh("Figure", figure);
        MeshDef rock;
        rock.materials.PushBack();
        rock.materials.PushBack();
        systems.WriteMesh("Rock", rock);
        mesh = systems.MakeMesh("Figure");
    }

    ScopedMeshSystems systems;
    Mesh* mesh = nullptr;
    // Declared after systems, so the animations are destroyed before it. The three share bone
    // count and timing, and the tests tell them apart by address.
    std::unique_ptr<MeshAnimation> a = TenFrames(2);
    std::unique_ptr<MeshAnimation> b = TenFrames(2);
    std::unique_ptr<MeshAnimation> c = TenFrames(2);
};

TEST(MeshTimingTest, AdvanceTimeWrapsALoopAndStopsAnotherHalfAFrameBeforeItsEnd)
{
    // The animation lasts 1.0 s. A loop keeps the remainder: 0.5 + 2.25 = 2.75 leaves 0.75, key
    // frame 7. Without a loop the time stops at 1.0 - 0.05 = 0.95, so the key frame stays at 9,
    // the last one.
    const struct
    {
        bool loop;
        float start;
        float seconds;
        float time;
        int32_t keyFrameIndex;
    } cases[] = {
        {true, 0.95f, 0.1f, 0.05f, 0}, {false, 0.95f, 0.1f, 0.95f, 9}, {true, 0.2f, 0.15f, 0.35f, 3},
        {true, 0.5f, 2.25f, 0.75f, 7}, {false, 0.0f, 5.0f, 0.95f, 9},
    };
    const std::unique_ptr<MeshAnimation> animation = TenFrames(1);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "loop " << c.loop << " from " << c.start << " by " << c.seconds);
        MeshAnimationState state = Request(animation.get(), c.start, c.loop);
        Mesh::AdvanceTime(state, c.seconds);
        EXPECT_NEAR(c.time, state.time, 1e-5f);
        EXPECT_EQ(c.keyFrameIndex, state.keyFrameIndex);
    }
}

TEST_F(MeshTest, UpdateAnimationMovesTheBlendAndClearsTheSecondaryInTheCallThatReachesOne)
{
    mesh->SetAnimations(Request(a.get()), Request(b.get()), false, false);
    MeshBlendState& state = mesh->GetBlendState();
    // The blend is the weight of the primary. It moves by seconds over blend time, 0.1 / 0.5 = 0.2
    // a call, so four calls go from 0.2 to 1.0.
    state.blend = 0.2f;
    const float expected[] = {0.4f, 0.6f, 0.8f, 1.0f};
    for (int32_t call = 0; call < 4; ++call)
    {
        mesh->UpdateAnimation(0.1f, 1.0f, 0.5f, true);
        EXPECT_NEAR(expected[call], state.blend, 1e-5f) << "call " << call;
        // The secondary is still there after the third call at 0.8 and gone after the fourth, not
        // one call later.
        EXPECT_EQ(call < 3 ? b.get() : nullptr, state.secondary.animation) << "call " << call;
        EXPECT_NEAR(0.1f * float(call + 1), state.primary.time, 1e-5f);
    }
    // Compared exactly: the weight has to end on 1 itself and not on a rounded sum of steps.
    EXPECT_EQ(1.0f, state.blend);
}

TEST_F(MeshTest, ABlendTimeOfZeroSnapsToTheTarget)
{
    mesh->SetAnimations(Request(a.get()), Request(b.get()), false, false);
    MeshBlendState& state = mesh->GetBlendState();
    // With no seconds and no blend time the step would be 0 / 0, so a blend time of zero cannot go
    // through the division. The target of 1.5 shows that the weight is still held to at most 1.
    const struct
    {
        float seconds;
        float target;
    } cases[] = {{0.0f, 0.7f}, {0.1f, 0.25f}, {0.0f, 1.5f}};
    for (const auto& c : cases)
    {
        state.blend = 0.3f;
        mesh->UpdateAnimation(c.seconds, c.target, 0.0f, false);
        EXPECT_EQ(std::min(c.target, 1.0f), state.blend) << "seconds " << c.seconds << " target " << c.target;
    }
}

TEST_F(MeshTest, SetAnimationsHandsTheBlendWeightOn)
{
    struct Case
    {
        const char* name;
        float blend;
        MeshAnimation* primaryBefore;
        MeshAnimation* primaryRequest;
        MeshAnimation* secondaryRequest;
        bool snap;
        bool swap;
        MeshAnimation* primary;
        MeshAnimation* secondary;
        float blendAfter;
    };
    MeshAnimation* const pa = a.get();
    MeshAnimation* const pb = b.get();
    MeshAnimation* const pc = c.get();
    // With no swap and no secondary asked for, the heavier old animation ends up as the secondary.
    // At 0.8 that is the old primary: it keeps its 0.8 and the new primary starts at 1 - 0.8 =
    // 0.2. At 0.3 the old secondary holds 0.7 and stays, and the new primary takes over the 0.3. A
    // swap turns 0.3 into 0.7. Snapping, an unrelated new pair or no earlier primary gives 1.0,
    // and a request without a primary changes nothing.
    const Case cases[] = {
        {"the old primary fades out", 0.8f, pa, pc, nullptr, false, false, pc, pa, 0.2f},
        {"the old secondary stays", 0.3f, pa, pc, nullptr, false, false, pc, pb, 0.3f},
        {"snap", 0.8f, pa, pc, nullptr, true, false, pc, pa, 1.0f},
        {"nothing played before", 0.3f, nullptr, pc, nullptr, false, false, pc, pb, 1.0f},
        {"swapped with the secondary", 0.3f, pa, pb, nullptr, false, true, pb, pa, 0.7f},
        {"the secondary was the primary", 0.8f, pa, pc, pa, false, false, pc, pa, 0.2f},
        {"a new pair", 0.8f, pa, pc, pb, false, false, pc, pb, 1.0f},
        {"no animation asked for", 0.8f, pa, nullptr, pc, false, false, pa, pb, 0.8f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MeshBlendState& state = mesh->GetBlendState();
        state.primary = Request(c.primaryBefore);
        state.secondary = Request(pb);
        state.blend = c.blend;
        mesh->SetAnimations(Request(c.primaryRequest, 0.25f), Request(c.secondaryRequest), c.snap, c.swap);
        EXPECT_EQ(c.primary, state.primary.animation);
        EXPECT_EQ(c.secondary, state.secondary.animation);
        EXPECT_NEAR(c.blendAfter, state.blend, 1e-6f);
    }
    // The key frames follow the states' times.
    mesh->SetAnimations(Request(pc, 0.25f), Request(pa, 0.55f), false, false);
    EXPECT_EQ(2, mesh->GetBlendState().primary.keyFrameIndex);
    EXPECT_EQ(5, mesh->GetBlendState().secondary.keyFrameIndex);
}

TEST_F(MeshTest, AnOverlayIsHeldAtTheKeyFrameGiven)
{
    // At 0.55 s the time alone would select key frame 5; the overlay takes the 3 passed beside it.
    mesh->SetOverlayAnimation(Request(a.get(), 0.55f), 3);
    EXPECT_EQ(a.get(), mesh->GetBlendState().overlay.animation);
    EXPECT_EQ(3, mesh->GetBlendState().overlay.keyFrameIndex);
    // A null request leaves the overlay as it was, key frame included.
    mesh->SetOverlayAnimation(Request(nullptr), 5);
    EXPECT_EQ(a.get(), mesh->GetBlendState().overlay.animation);
    EXPECT_EQ(3, mesh->GetBlendState().overlay.keyFrameIndex);
}

TEST_F(MeshTest, AnAnimationFinishesWhenANonLoopingPrimaryEnds)
{
    EXPECT_TRUE(mesh->IsAnimationFinished(0.0f));
    mesh->SetAnimations(Request(a.get(), 0.9f, false), Request(nullptr), true, false);
    // The argument looks ahead from 0.9 s: 0.95 is still inside the 1.0 s, 1.1 is beyond it.
    EXPECT_FALSE(mesh->IsAnimationFinished(0.05f));
    EXPECT_TRUE(mesh->IsAnimationFinished(0.2f));
    mesh->GetBlendState().primary.loop = true;
    EXPECT_FALSE(mesh->IsAnimationFinished(5.0f));
}

TEST_F(MeshTest, AnimationsOfOtherBonesAreReportedAndPlayed)
{
    std::unique_ptr<MeshAnimation> renamed = TenFrames(2);
    renamed->boneNames[1] = "Tail";
    const std::unique_ptr<MeshAnimation> threeBones = TenFrames(3);
    const std::string meshPath = mesh->GetPath();
    const std::string animationPath = renamed->GetAddress().GetPath();
    OutputCapture output;
    mesh->SetAnimations(Request(renamed.get()), Request(nullptr), true, false);
    mesh->SetAnimations(Request(threeBones.get()), Request(nullptr), true, false);
    mesh->SetAnimations(Request(a.get()), Request(nullptr), true, false);
    // Equal bone counts are compared name by name and the differing pair is reported; unequal
    // counts give only the two numbers. The third call matches and adds nothing. Both animations
    // from the builder have the same path.
    const std::vector<std::string> expected = {
        "Mismatched bones:\n\nBone Tail in " + animationPath + "\nBone Bone1 in " + meshPath,
        "Mismatched bones:\n\nMesh " + meshPath + "\nhas 2 bones\nand animation " + animationPath + " has 3 bones",
    };
    EXPECT_EQ(expected, output.Errors());
    EXPECT_EQ(a.get(), mesh->GetBlendState().primary.animation);
}

TEST_F(MeshTest, ResetPoseTurnsEveryBoneBackToTheIdentity)
{
    MeshBlendState& state = mesh->GetBlendState();
    // One more bone than the mesh has is filled, so that a reset running too far shows up.
    for (int32_t bone = 0; bone < 3; ++bone)
        state.boneTransforms[bone] = BonePose(1.0f, Vector3(1.0f, 2.0f, 3.0f));
    mesh->ResetPose(state);
    const Matrix44 identity;
    EXPECT_EQ(0, std::memcmp(identity.m, state.boneTransforms[0].m, sizeof(identity.m)));
    EXPECT_EQ(0, std::memcmp(identity.m, state.boneTransforms[1].m, sizeof(identity.m)));
    // The third bone is none of the mesh's.
    EXPECT_EQ(1.0f, state.boneTransforms[2].m[3][0]);
}

TEST_F(MeshTest, TheShaderGetsTheSkinningOfTheMeshsBonesOnly)
{
    RecordingShader skinned(ShaderId::Mesh_Skinned, DataAddress());
    mesh->GetBlendState().boneTransforms[1] = BonePose(0.5f);
    mesh->Render(mesh->GetBlendState(), &skinned);
    // The state's array is longer than the mesh's two bones, so the count must come from the mesh.
    ASSERT_EQ(2u, skinned.matrixArrays[ShaderParam::BoneTransforms].size());
    EXPECT_EQ(BonePose(0.5f).m[0][1], skinned.matrixArrays[ShaderParam::BoneTransforms][1].m[0][1]);
    EXPECT_EQ(12.0f, skinned.floats[ShaderParam::SpecularExponent]);
    EXPECT_EQ(1, skinned.commitCount);
    const std::vector<std::string> calls = {"Prepare 0 Render", "Draw 0", "Finish"};
    EXPECT_EQ(calls, RecordingMeshResourceSystem::Recording(mesh->GetMeshResource())->calls);

    // The shadow passes skip the specular exponent.
    RecordingShader shadow(ShaderId::Mesh_Skinned, DataAddress());
    mesh->SetSharedShaderParams(ShaderTechnique::RenderShadowBlock, &shadow);
    mesh->SetSharedShaderParams(ShaderTechnique::RenderShadowReceive, &shadow);
    EXPECT_EQ(0, shadow.SetCount(ShaderParam::SpecularExponent));
}

TEST_F(MeshTest, AMeshWithoutBonesDrawnSkinnedIsReportedAndSetsNoBones)
{
    Mesh* rock = systems.MakeMesh("Rock");
    RecordingShader skinned(ShaderId::Mesh_Skinned, DataAddress());
    RecordingShader rigid(ShaderId::Mesh_Static, DataAddress());
    OutputCapture output;
    // The report does not stop the drawing: both calls still issue their draw, and for sub-mesh 1
    // alone.
    rock->RenderSubMesh(rock->GetBlendState(), &skinned, 1);
    rock->RenderSubMesh(rock->GetBlendState(), &rigid, 1);
    const std::vector<std::string> expected = {
        std::string("Mesh will not be visible as the shader expects bones that do not exist: ") + rock->GetPath()};
    EXPECT_EQ(expected, output.Errors());
    EXPECT_EQ(0, skinned.SetCount(ShaderParam::BoneTransforms));
    // A rigid shader is handed the empty list.
    EXPECT_EQ(1, rigid.SetCount(ShaderParam::BoneTransforms));
    EXPECT_TRUE(rigid.matrixArrays[ShaderParam::BoneTransforms].empty());
    const std::vector<std::string> calls = {"Draw 1", "Draw 1"};
    EXPECT_EQ(calls, RecordingMeshResourceSystem::Recording(rock->GetMeshResource())->calls);
}

TEST_F(MeshTest, ABlendReachesTheDefinitionThroughItsOwnerAndIsCollectedBack)
{
    mesh->SetAnimations(Request(a.get(), 0.3f), Request(nullptr), true, false);
    // The job is a copy, and Blend is called without a mesh, so it has to find the bones through
    // the state itself. The copy must live until CollectBlendResult has taken its transforms and
    // cleared the pointer to it.
    MeshBlendState job = mesh->GetBlendState();
    Mesh::Blend(MeshBlendOptions(), job);
    mesh->SetBlenderRenderState(&job);
    mesh->CollectBlendResult();
    EXPECT_EQ(nullptr, mesh->GetBlenderRenderState());
    const Matrix44 expected = BonePose(0.3f);
    for (int32_t bone = 0; bone < 2; ++bone)
        for (int32_t row = 0; row < 4; ++row)
            for (int32_t column = 0; column < 4; ++column)
                EXPECT_NEAR(expected.m[row][column], mesh->GetBlendState().boneTransforms[bone].m[row][column], 1e-5f);
}

TEST_F(MeshTest, TheMeshSystemCountsItsMeshesAndMakesNoneOfAnEmptyName)
{
    const int32_t before = systems.meshes.GetCreatedMeshCount();
    MeshResourceId empty;
    EXPECT_EQ(nullptr,
              systems.meshes.CreateMesh(empty, MeshResourceVertexContent::ThinVertices, MakeTextureQualityGroup(0), 0));
    EXPECT_EQ(before, systems.meshes.GetCreatedMeshCount());
    Mesh* made = systems.MakeMesh("Figure");
    EXPECT_EQ(before + 1, systems.meshes.GetCreatedMeshCount());
    EXPECT_STREQ("Figure", made->GetMeshResourceId().GetName());
    EXPECT_TRUE(systems.meshes.GetPool().IsAllocated(made));
    // This mesh is destroyed by the test itself, so Forget is called for it first. Destroying null
    // must leave the count alone.
    systems.Forget(made);
    systems.meshes.DestroyMesh(made);
    systems.meshes.DestroyMesh(nullptr);
    EXPECT_EQ(before, systems.meshes.GetCreatedMeshCount());
}
}
