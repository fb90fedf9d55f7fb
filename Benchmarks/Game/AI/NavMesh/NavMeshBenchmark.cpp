#include "Game/AI/NavMesh/NavMesh.h"

#include "Game/World/World.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedWorldSystems.h"

#include <benchmark/benchmark.h>

// The build of the shipped map's navigation mesh that every client runs at each game start and
// state load: its skirt, custom blocked tiles, blocker polygons and the polygons of its placed
// towers and keeps. Goal: under 200 ms a build.
static void NavMeshCreateHighmoor(benchmark::State& state)
{
    ScopedWorldSystems systems;
    World world("Server");
    OutputCapture capture;
    world.LoadWorld("Highmoor_Open");
    PlayerSlots seats;
    seats.Setup(PlayerSlotConfiguration::TwoTeams_FivePlayers, PlayerAiDifficulty::Hard);
    world.StartNewGame(20261214, seats, DebugWorldState(), "Highmoor_Open");
    NavMesh& mesh = world.GetNavMesh();
    for (auto _ : state)
    {
        mesh.RemoveTowerCoverage();
        mesh.ReleaseAndEraseAllVerticesAndTriangles();
        mesh.CreateNavMesh();
        mesh.AddTowerCoverage();
        benchmark::DoNotOptimize(mesh.GetChecksum());
    }
    state.counters["Triangles"] = static_cast<double>(mesh.Triangles().Count());
    world.TeardownState();
    world.Teardown();
}
BENCHMARK(NavMeshCreateHighmoor)->Unit(benchmark::kMillisecond);
