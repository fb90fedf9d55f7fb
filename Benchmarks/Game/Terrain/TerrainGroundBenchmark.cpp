#include "Core/Math/Ray.h"
#include "Core/Math/Vector3.h"
#include "Game/Terrain/TerrainPropSurface.h"
#include "Game/Terrain/TerrainRayHit.h"
#include "Game/World/World.h"
#include "Support/CountingAllocator.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedWorldSystems.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>

namespace
{
// Points of the shipped map a unit stands on: the two bases, the lanes, the valley beside the
// bridge, the bridge's ramp and its deck.
constexpr float kTerrainGroundPoints[][2] = {{16.0f, 16.0f},  {112.0f, 112.0f}, {64.0f, 64.0f},
                                             {30.5f, 97.25f}, {97.25f, 30.5f},  {70.0f, 58.0f},
                                             {72.1f, 44.2f},  {78.0f, 50.0f},   {80.3f, 51.6f}};

// The shipped skirmish's map, loaded as a match loads it.
class TerrainGroundWorld
{
public:
    TerrainGroundWorld()
    {
        OutputCapture capture;
        world.LoadWorld("Highmoor_Skirmish");
    }
    ~TerrainGroundWorld()
    {
        OutputCapture capture;
        world.Teardown();
    }
    const TerrainPropSurface& Ground() const { return world.GetTerrainPropSurfaceForPhysics(); }

private:
    ScopedWorldSystems systems;
    World world{"Server"};
};

void ReportAllocations(benchmark::State& state, uint64_t before, int64_t queriesPerIteration)
{
    const uint64_t allocations = CountingAllocator::AllocationCount() - before;
    state.counters["HeapAllocationsPerQuery"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(queriesPerIteration),
                           benchmark::Counter::kAvgIterations);
}
} // namespace

// The ground under a unit, which every unit asks for several times a tick: one query at each of the
// points above per iteration, the bridge among them. Goal: at most 0.2 microseconds a query
// (reported per query), with no allocation.
static void TerrainGroundPosition(benchmark::State& state)
{
    const TerrainGroundWorld world;
    const TerrainPropSurface& ground = world.Ground();
    const uint64_t before = CountingAllocator::AllocationCount();
    for (auto _ : state)
    {
        for (const auto& point : kTerrainGroundPoints)
            benchmark::DoNotOptimize(ground.GetGroundPosition(point[0], point[1]));
    }
    const auto queries = static_cast<int64_t>(std::size(kTerrainGroundPoints));
    ReportAllocations(state, before, queries);
    state.SetItemsProcessed(state.iterations() * queries);
    state.counters["TimePerQuery"] = benchmark::Counter(static_cast<double>(state.iterations() * queries),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(TerrainGroundPosition);

// A cursor's ray from 30 above the map's near edge, aimed low across the whole map along the
// bridge, which it passes over: the longest walk through the tiles and the bridge's cells that a
// cursor asks for, before it meets the ground by the far edge. Goal: at most 20 microseconds a
// ray, with no allocation.
static void TerrainGroundCursorRay(benchmark::State& state)
{
    const TerrainGroundWorld world;
    const TerrainPropSurface& ground = world.Ground();
    const Vector3 from(32.0f, 30.0f, 4.0f);
    const Ray ray{from, Vector3(124.0f, 0.0f, 96.0f) - from};
    const uint64_t before = CountingAllocator::AllocationCount();
    for (auto _ : state)
        benchmark::DoNotOptimize(ground.RayCast(ray));
    ReportAllocations(state, before, 1);
    if (!ground.RayCast(ray).HasHit())
        state.SkipWithError("the ray meets no ground");
}
BENCHMARK(TerrainGroundCursorRay)->Unit(benchmark::kMicrosecond);
