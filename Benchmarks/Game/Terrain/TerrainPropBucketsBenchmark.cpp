#include "Core/Math/Basis.h"
#include "Core/Render/Camera/Camera.h"
#include "Game/Terrain/TerrainProps.h"
#include "Game/Terrain/TerrainSubPatches.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/CountingAllocator.h"
#include "Support/LayoutTerrainRenderer.h"
#include "Support/LoadedTerrainSurface.h"
#include "Support/OutputCapture.h"
#include "Support/ReadWholeFile.h"
#include "Support/ScopedMeshSystems.h"
#include "Support/ScopedPropLibrary.h"
#include "Support/TestPaths.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
// The shipped map's ground, prop library, prop meshes and placements, filed into the sub-patches of
// a renderer of the map's patch layout, as the match client holds them.
class ShippedPropsScene
{
public:
    ShippedPropsScene()
    {
        OutputCapture capture;
        const std::string data = TestPaths::DataDir();
        const std::string grid = ReadWholeFile(data + "/World/Highmoor/terrainHeightGrid.terrainHeightGrid");
        std::vector<uint16_t> heights(grid.size() / 2);
        for (size_t i = 0; i < heights.size(); ++i)
            heights[i] =
                static_cast<uint16_t>(static_cast<uint8_t>(grid[2 * i]) | (static_cast<uint8_t>(grid[2 * i + 1]) << 8));
        ground.Load(Size{128, 128}, heights);
        renderer.CreatePatches();
        ground.data.Write("Terrain/Prop.terrainLibrary", ReadWholeFile(data + "/Terrain/Prop.terrainLibrary"));
        for (const char* mesh : {"PropPine", "PropOak", "PropBoulder", "PropGrassTuft", "PropBridge", "PropWaterPlane"})
            ground.data.Write(std::string("Mesh/") + mesh + ".mesh", ReadWholeFile(data + "/Mesh/" + mesh + ".mesh"));
        propLibrary.library.Setup();
        const std::string item = ReadWholeFile(data + "/World/Highmoor/terrainProps.terrainProps");
        RoundTrip::Read(RoundTrip::Form::Text, item.substr(item.find("instanceCount")), props);
        props.SetTerrainSurface(&ground.surface);
        props.SetupNodeFactory();
        props.SetSubPatches(&subPatches);
        subPatches.Setup(renderer);
        props.LibraryAttach();
        // The match camera over the jungle beside the middle lane, the bridge in view.
        camera.viewport = Viewport(1280, 720, 0.0f, 1.0f);
        camera.farZ = 400.0f;
        camera.basis = Basis(Vector3(66.0f, 32.0f, 22.0f), Vector3(70.0f, 0.0f, 46.0f), Vector3(0.0f, 1.0f, 0.0f));
        camera.transformsValid = false;
        renderer.BuildVisibility(visiblePatches, camera);
    }
    ~ShippedPropsScene()
    {
        OutputCapture capture;
        props.LibraryDetach();
        subPatches.Teardown();
        props.TeardownNodeFactory();
    }

    // A frame's buckets, emptied first as the frame before left them.
    void BuildFrame()
    {
        props.FlushRenderBuckets();
        props.BuildRenderBuckets(camera, visiblePatches, true);
    }

    int32_t BucketedCount() const
    {
        int32_t count = props.GetRenderer().GetWaterList().Count();
        for (int32_t i = 0; i < kShaderIdCount; ++i)
            count += props.GetRenderer().GetBucket(static_cast<ShaderId>(i)).Count();
        return count;
    }

private:
    ScopedMeshSystems systems;
    LoadedTerrainSurface ground;
    LayoutTerrainRenderer renderer{ground.surface};
    ScopedPropLibrary propLibrary{ground.data};
    TerrainProps props;
    TerrainSubPatches subPatches{ground.surface, nullptr, &props.GetNodeFactory()};
    Camera camera;
    DynamicVector<int32_t> visiblePatches;
};
} // namespace

// The props' buckets of one frame of the match camera over the shipped map: every patch's
// sub-patches culled, the placements of those in view culled, bucketed and sorted. Goal: at most
// 0.5 ms a frame, with no allocation once the node factory holds the frame.
static void TerrainPropBuildRenderBuckets(benchmark::State& state)
{
    ShippedPropsScene scene;
    // The first build caches the placements and files them.
    scene.BuildFrame();
    if (scene.BucketedCount() == 0)
        state.SkipWithError("the camera sees no prop");
    const uint64_t before = CountingAllocator::AllocationCount();
    for (auto _ : state)
        scene.BuildFrame();
    state.counters["HeapAllocationsPerFrame"] = benchmark::Counter(
        static_cast<double>(CountingAllocator::AllocationCount() - before), benchmark::Counter::kAvgIterations);
    state.counters["Bucketed"] = static_cast<double>(scene.BucketedCount());
}
BENCHMARK(TerrainPropBuildRenderBuckets)->Unit(benchmark::kMicrosecond);
