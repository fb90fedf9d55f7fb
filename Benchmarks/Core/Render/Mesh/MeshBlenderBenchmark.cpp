/*
 * Measures a full blending pass through the same steps a frame takes: every mesh advances its
 * animation and hands over a job, then the batch is closed and collected. The meshes, their shared
 * animations and the blender's start are prepared before timing begins. The blender is reached
 * through g_meshBlender, which is redirected for the run and put back afterwards.
 */
#include "Core/Render/Mesh/MeshBlender.h"

#include "Core/Render/Mesh/Mesh.h"
#include "Support/MeshAnimationBuilder.h"
#include "Support/ScopedMeshSystems.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace
{
constexpr int32_t kMeshCount = 500;
constexpr int32_t kKeyFrameCount = 30;

std::unique_ptr<MeshAnimation> Swaying(float amplitude)
{
    return MeshAnimationBuilder::Make(
        kMeshMaxBones, kKeyFrameCount, 1.0f / 30.0f, true, [amplitude](int32_t frame, int32_t bone) {
            // The angle argument cycles with a period of 7 over frame plus bone: frame 5 and bone
            // 4 give 9 % 7 = 2, so an amplitude of 0.1 yields 0.2. Neighbouring bones therefore
            // differ in the same frame.
            return MeshAnimationBuilder::BonePose(amplitude * float((frame + bone) % 7),
                                                  Vector3(0.01f * float(frame), float(bone), 0.0f));
        });
}

// One frame's blending of 500 figures of 48 bones, each with a primary, a secondary and an overlay
// animation: the jobs handed over, blended on the blender's thread and collected. Goal: under
// 8 ms a pass, half a frame at 60 Hz.
void BM_MeshBlenderPass(benchmark::State& state)
{
    ScopedMeshSystems systems;
    MeshDef figure;
    MeshAnimationBuilder::AddBones(figure, kMeshMaxBones);
    for (int32_t bone = 0; bone < kMeshMaxBones; ++bone)
        figure.bones[bone].basePose.m[3][1] = float(bone);
    systems.WriteMesh("Figure", figure);
    const std::unique_ptr<MeshAnimation> walk = Swaying(0.1f);
    const std::unique_ptr<MeshAnimation> run = Swaying(0.2f);
    const std::unique_ptr<MeshAnimation> aim = Swaying(0.05f);
    std::vector<Mesh*> meshes;
    for (int32_t i = 0; i < kMeshCount; ++i)
    {
        Mesh* mesh = systems.MakeMesh("Figure");
        // Start times run from 0 to 4.99, so the figures are not all at the same point of the
        // animation.
        const float start = 0.01f * float(i);
        mesh->SetAnimations(MeshAnimationState(walk.get(), nullptr, start, true),
                            MeshAnimationState(run.get(), nullptr, start, true), false, false);
        mesh->GetBlendState().blend = 0.5f;
        mesh->SetOverlayAnimation(MeshAnimationState(aim.get(), nullptr, 0.0f, true), i % kKeyFrameCount);
        meshes.push_back(mesh);
    }

    MeshBlender* previous = g_meshBlender;
    MeshBlender blender;
    g_meshBlender = &blender;
    blender.Start();
    // Every pass in the loop ends with a collect, so this one gives the first pass the same
    // starting point as the rest.
    blender.CollectJobs();
    for (auto _ : state)
    {
        blender.BeginAddingJobs();
        for (Mesh* mesh : meshes)
        {
            mesh->UpdateAnimation(1.0f / 60.0f, 0.5f, 0.25f, false);
            mesh->SetBlenderRenderState(blender.AddJob(mesh));
        }
        blender.EndAddingJobs(true, true, true);
        blender.CollectJobs();
    }
    // Stopped while g_meshBlender still points at it, and before the local blender goes out of
    // scope.
    blender.Stop();
    g_meshBlender = previous;
    // An item is one figure, not one pass.
    state.SetItemsProcessed(state.iterations() * kMeshCount);
}
BENCHMARK(BM_MeshBlenderPass)->Unit(benchmark::kMillisecond);
}
