#include "Game/AI/NavMesh/NavMeshPathFinder.h"

#include "Game/AI/NavMesh/NavMesh.h"
#include "Game/AI/NavMesh/NavMeshFunnel.h"
#include "Game/AI/NavMesh/NavMeshListNodeFactories.h"
#include "Game/AI/NavMesh/NavMeshPath.h"
#include "Game/AI/NavMesh/NavMeshPathParams.h"
#include "Game/World/World.h"
#include "Support/CountingAllocator.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedWorldSystems.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace
{
// Pairs of ground points across the shipped map: lane ends, base to river, short hops and one
// destination inside blocked ground.
struct PathQuery
{
    Vector2 source;
    Vector2 destination;
};
const PathQuery kQueries[] = {
    {Vector2(20.0f, 20.0f), Vector2(108.0f, 108.0f)}, {Vector2(108.0f, 108.0f), Vector2(20.0f, 20.0f)},
    {Vector2(20.0f, 20.0f), Vector2(20.0f, 108.0f)},  {Vector2(20.0f, 108.0f), Vector2(108.0f, 108.0f)},
    {Vector2(20.0f, 20.0f), Vector2(108.0f, 20.0f)},  {Vector2(108.0f, 20.0f), Vector2(108.0f, 108.0f)},
    {Vector2(40.0f, 30.0f), Vector2(64.0f, 64.0f)},   {Vector2(64.0f, 64.0f), Vector2(90.0f, 100.0f)},
    {Vector2(30.0f, 60.0f), Vector2(34.0f, 64.0f)},   {Vector2(50.0f, 50.0f), Vector2(40.2f, 86.2f)},
};
// No query may take more triangles from its open list than this; the search itself has no limit.
constexpr float kMaxIterationsPerSearch = 2000.0f;
} // namespace

// A path search and the funnel over its triangles, for a unit of radius 0.5, between the fixed
// pairs of points of the shipped map in turn. Goals: at least 50,000 queries per second on one
// core, at most kMaxIterationsPerSearch triangles expanded by any query ("# Iterations /Search",
// checked), and no heap allocation per query ("HeapAllocationsPerQuery").
static void NavMeshPathSearchAndFunnelHighmoor(benchmark::State& state)
{
    ScopedWorldSystems systems;
    World world("Server");
    OutputCapture capture;
    world.LoadWorld("Highmoor_Open");
    PlayerSlots seats;
    seats.Setup(PlayerSlotConfiguration::TwoTeams_FivePlayers, PlayerAiDifficulty::Hard);
    world.StartNewGame(20261214, seats, DebugWorldState(), "Highmoor_Open");
    NavMesh& mesh = world.GetNavMesh();
    NavMeshPathFinder& finder = world.GetPathFinder();
    NavMeshPath path;
    NavMeshFunnelPath corners(g_navMeshFunnelPathListNodeFactory);
    const int32_t queryCount = static_cast<int32_t>(sizeof(kQueries) / sizeof(kQueries[0]));
    int32_t next = 0;
    int32_t maxIterations = 0;
    // The first pass fills the pools and the open list's storage.
    for (const PathQuery& query : kQueries)
    {
        NavMeshPathParams params;
        params.sourcePosition = query.source;
        params.destinationPosition = query.destination;
        finder.FindPath(path, params);
    }
    const uint64_t before = CountingAllocator::AllocationCount();
    for (auto _ : state)
    {
        const PathQuery& query = kQueries[next];
        next = (next + 1) % queryCount;
        NavMeshPathParams params;
        params.sourcePosition = query.source;
        params.destinationPosition = query.destination;
        if (finder.FindPath(path, params) == NavMeshPathResult::Found)
        {
            corners.Clear();
            NavMeshFunnel::BuildFunnelPath(corners, mesh, path.Triangles(), query.source, query.destination, 0.5f);
        }
        if (finder.LastIterationCount() > maxIterations)
            maxIterations = finder.LastIterationCount();
        benchmark::DoNotOptimize(corners.Count());
    }
    const uint64_t allocations = CountingAllocator::AllocationCount() - before;
    AverageCounter& iterations = finder.IterationsCounter();
    iterations.UpdateValue(1.0f);
    if (static_cast<float>(maxIterations) > kMaxIterationsPerSearch)
        state.SkipWithError("a query expanded more triangles than the cap");
    state.counters["IterationsPerSearch"] = static_cast<double>(iterations.GetValue());
    state.counters["MaxIterationsPerSearch"] = static_cast<double>(maxIterations);
    state.counters["Triangles"] = static_cast<double>(mesh.Triangles().Count());
    state.counters["HeapAllocationsPerQuery"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["QueriesPerSecond"] = benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate);
    path.Clear();
    world.TeardownState();
    world.Teardown();
}
BENCHMARK(NavMeshPathSearchAndFunnelHighmoor)->Unit(benchmark::kMicrosecond);
