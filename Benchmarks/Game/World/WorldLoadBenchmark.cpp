#include "Game/World/DebugWorldState.h"
#include "Game/World/Detect/DetectVisionCache.h"
#include "Game/World/PlayerSlots/PlayerSlots.h"
#include "Game/World/World.h"
#include "Support/HeadlessMatch.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedWorldSystems.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

namespace
{
constexpr const char* kLoadedGameMode = "Highmoor_Skirmish";
constexpr int32_t kLoadedSeed = 20261217;
} // namespace

// From nothing to a world ready for its first tick, on the shipped data: the world constants, every
// entity definition and the world packages read from Data/, then the skirmish's map loaded and a new
// game started with a computer player on every seat, its vision traced afresh. Goal: at most 2 s.
// Tearing down is not timed.
static void StartToLoadedWorld(benchmark::State& state)
{
    const PlayerSlots seats = HeadlessMatch::BotSeats({"Hero_Marrowind", "Hero_Sedgeborn"});
    for (auto _ : state)
    {
        OutputCapture capture;
        auto systems = std::make_unique<ScopedWorldSystems>();
        auto world = std::make_unique<World>("Server");
        world->LoadWorld(kLoadedGameMode);
        world->StartNewGame(kLoadedSeed, seats, DebugWorldState(), kLoadedGameMode);
        state.PauseTiming();
        if (world->IsStateValid())
            world->TeardownState();
        else
            state.SkipWithError("the world did not start");
        if (world->IsWorldLoaded())
            world->Teardown();
        world.reset();
        systems.reset();
        // From nothing: no vision kept from the start before.
        DetectVisionCache::Shared().Clear();
        state.ResumeTiming();
    }
}
BENCHMARK(StartToLoadedWorld)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// The next match on the map a loaded world holds, as a rematch or the start of a recording's
// playback begins it: the match before torn down and a new game started, the detection grid's
// layers and vision kept from it. Goal: at most 3 ms a start.
static void NextMatchOnLoadedWorld(benchmark::State& state)
{
    const PlayerSlots seats = HeadlessMatch::BotSeats({"Hero_Marrowind", "Hero_Sedgeborn"});
    OutputCapture capture;
    ScopedWorldSystems systems;
    World world("Server");
    world.LoadWorld(kLoadedGameMode);
    world.StartNewGame(kLoadedSeed, seats, DebugWorldState(), kLoadedGameMode);
    for (auto _ : state)
    {
        world.TeardownState();
        world.StartNewGame(kLoadedSeed, seats, DebugWorldState(), kLoadedGameMode);
    }
    if (!world.IsStateValid() || !world.GetDetectGrid().WereLayersKept())
        state.SkipWithError("the world did not start on kept layers");
    if (world.IsStateValid())
        world.TeardownState();
    if (world.IsWorldLoaded())
        world.Teardown();
}
BENCHMARK(NextMatchOnLoadedWorld)->Unit(benchmark::kMillisecond)->UseRealTime();
