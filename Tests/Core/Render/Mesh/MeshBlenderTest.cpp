/*
 * Drives a mesh blender through its frame cycle: collect the last pass, begin adding, add a job
 * for each mesh, end adding. Ending starts the pass on the blender's own thread, and the results
 * can be read from the meshes once they are collected. The fixture installs its blender as
 * g_meshBlender, and its meshes play an animation that turns their one bone. The tests then look
 * at that bone, the job pool and the printed lines.
 */
#include "Core/Render/Mesh/MeshBlender.h"

#include "Core/Render/Mesh/Mesh.h"
#include "Core/Render/Mesh/MeshAnimation.h"
#include "Core/Render/Mesh/MeshResource.h"
#include "Support/MeshAnimationBuilder.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedMeshSystems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
using MeshAnimationBuilder::BonePose;

// The blender of the test as g_meshBlender, started, and stopped at the end.
class MeshBlenderTest : public ::testing::Test
{
protected:
    MeshBlenderTest()
        : previous(g_meshBlender)
    {
        MeshDef figure;
        MeshAnimationBuilder::AddBones(figure, 1);
        systems.WriteMesh("Figure", figure);
        g_meshBlender = &blender;
        blender.Start();
    }
    ~MeshBlenderTest() override
    {
        // The thread is stopped before the members it works on are destroyed, and the global then
        // goes back to what it was.
        blender.Stop();
        g_meshBlender = previous;
    }

    // A figure standing in the first key frame of the turning animation.
    Mesh* MakeAnimatedMesh()
    {
        Mesh* mesh = systems.MakeMesh("Figure");
        // Every key frame holds the same pose, so the result does not depend on the time played.
        mesh->SetAnimations(MeshAnimationState(turning.get(), nullptr, 0.0f, true), MeshAnimationState(), true, false);
        return mesh;
    }

    // Belongs between BeginAddingJobs and EndAddingJobs. The mesh keeps the job as its render
    // state until CollectJobs clears it.
    void AddJobs(const std::vector<Mesh*>& meshes)
    {
        for (Mesh* mesh : meshes)
            mesh->SetBlenderRenderState(blender.AddJob(mesh));
    }

    // One frame of the game: the last pass collected, the next one started.
    void Frame(const std::vector<Mesh*>& meshes)
    {
        blender.CollectJobs();
        blender.BeginAddingJobs();
        AddJobs(meshes);
        blender.EndAddingJobs(true, true, true);
    }

    // This entry is 0 in the identity, so any other value means that the blender has written the
    // turn.
    static float TurnOf(const Mesh& mesh) { return mesh.GetBlendState().boneTransforms[0].m[0][1]; }

    OutputCapture output;
    ScopedMeshSystems systems;
    MeshBlender blender;
    MeshBlender* previous;
    // One bone turned by 0.5 radians in every key frame.
    std::unique_ptr<MeshAnimation> turning =
        MeshAnimationBuilder::Make(1, 2, 0.1f, true, [](int32_t, int32_t) { return BonePose(0.5f); });
};

TEST_F(MeshBlenderTest, FramesWithoutJobsPassAndTheThreadSaysWhenItBeginsAndEnds)
{
    for (int32_t frame = 0; frame < 3; ++frame)
        Frame({});
    blender.CollectJobs();
    // The destructor stops the blender again, so Stop has to accept one that no longer runs.
    blender.Stop();
    const std::vector<std::string> lines = output.PrintedLines();
    EXPECT_EQ(1, std::count(lines.begin(), lines.end(), "THREAD BEGIN > MeshBlender::ThreadFunc."));
    EXPECT_EQ(1, std::count(lines.begin(), lines.end(), "THREAD END > MeshBlender::ThreadFunc."));
    EXPECT_FALSE(blender.IsRunning());
    EXPECT_TRUE(output.IsClean());
}

TEST_F(MeshBlenderTest, JobsBeyondThePoolComeFromTheHeapAndAllGoBack)
{
    std::vector<Mesh*> meshes;
    // One mesh more than the pool has room for, so the last job comes from the heap. The object
    // count includes it.
    for (uint32_t i = 0; i <= MeshBlender::kJobPoolSize; ++i)
        meshes.push_back(MakeAnimatedMesh());
    Frame(meshes);
    EXPECT_EQ(MeshBlender::kJobPoolSize + 1, blender.GetJobPool().ObjectCount());
    EXPECT_TRUE(blender.GetJobPool().IsPtrInPool(meshes.front()->GetBlenderRenderState()));
    EXPECT_FALSE(blender.GetJobPool().IsPtrInPool(meshes.back()->GetBlenderRenderState()));
    blender.CollectJobs();
    for (Mesh* mesh : meshes)
    {
        EXPECT_EQ(nullptr, mesh->GetBlenderRenderState());
        EXPECT_FLOAT_EQ(BonePose(0.5f).m[0][1], TurnOf(*mesh));
    }
    EXPECT_EQ(0u, blender.GetJobPool().ObjectCount());
    EXPECT_EQ(0, blender.GetJobCount());
    const std::vector<std::string> lines = output.PrintedLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("Pool(MeshBlender::jobs) has run out") != std::string::npos;
    }));
    // The frame that follows starts from an empty list.
    blender.BeginAddingJobs();
    blender.EndAddingJobs(true, true, true);
    EXPECT_TRUE(output.Asserts().empty());
}

TEST_F(MeshBlenderTest, AMeshDestroyedWhileItsJobIsInFlightIsSkipped)
{
    Mesh* kept = MakeAnimatedMesh();
    Mesh* destroyed = MakeAnimatedMesh();
    Frame({kept, destroyed});
    systems.Forget(destroyed);
    systems.meshes.DestroyMesh(destroyed);
    // The job of the destroyed mesh no longer counts. After collecting, the pool holds no objects,
    // so the memory of that job was returned too.
    EXPECT_EQ(1, blender.GetJobCount());
    blender.CollectJobs();
    EXPECT_FLOAT_EQ(BonePose(0.5f).m[0][1], TurnOf(*kept));
    EXPECT_EQ(0u, blender.GetJobPool().ObjectCount());
    blender.BeginAddingJobs();
    blender.EndAddingJobs(true, true, true);
    EXPECT_TRUE(output.IsClean());
}

TEST_F(MeshBlenderTest, SwitchesTakeEffectFromThePassAfterTheOneTheyStart)
{
    Mesh* mesh = MakeAnimatedMesh();
    blender.CollectJobs();
    // Each frame: the animation switch given, and whether the pass that frame started turned the
    // bone (the blender starts with every switch on).
    const struct
    {
        bool animate;
        bool turned;
    } frames[] = {{false, true}, {true, false}, {true, true}, {false, true}, {false, false}};
    for (const auto& frame : frames)
    {
        // Wipes the turn of the previous pass, which would otherwise be taken for a new one. No
        // pass is running at this point, since each round ends by collecting.
        mesh->GetBlendState().boneTransforms[0].SetIdentity();
        blender.BeginAddingJobs();
        AddJobs({mesh});
        blender.EndAddingJobs(frame.animate, true, true);
        blender.CollectJobs();
        EXPECT_EQ(frame.turned, TurnOf(*mesh) != 0.0f) << "animate " << frame.animate;
    }
    EXPECT_TRUE(output.IsClean());
}

TEST_F(MeshBlenderTest, ResourcesAskedToReloadAreDroppedOnceTheJobsAreIn)
{
    Mesh* mesh = MakeAnimatedMesh();
    Frame({mesh});
    systems.resources.RequestReload();
    EXPECT_EQ(0, systems.resources.destroyedCount);
    // A job in flight may still use the resource, so the request waits until collecting has
    // brought the jobs in.
    blender.CollectJobs();
    EXPECT_FALSE(systems.resources.IsReloadRequested());
    EXPECT_EQ(1, systems.resources.destroyedCount);
    // The mesh finds its file again.
    EXPECT_EQ(1, mesh->Def()->bones.Count());
    blender.BeginAddingJobs();
    blender.EndAddingJobs(true, true, true);
}
}
