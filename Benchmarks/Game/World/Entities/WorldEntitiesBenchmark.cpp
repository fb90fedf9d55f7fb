#include "Game/World/Entities/WorldEntities.h"

#include "Game/World/World.h"
#include "Support/BenchSetUp.h"
#include "Support/CrowdedMatch.h"
#include "Support/ScopedWorldSystems.h"

#include <benchmark/benchmark.h>

#include <cstdint>

// Tearing a match down: every unit, its abilities and its orders are released. A release finds the
// orders that refer to the released entity through that entity, not by visiting every unit. The
// cases go up to the most minions the unit pool holds beside the towers (1,024 of its 1,200).
// Goal: linear in the number of units (the fitted complexity reads O(N)); at most 12.5 microseconds
// a minion (1,024 minions in at most 12.5 milliseconds).
static void TeardownCrowdedMatch(benchmark::State& state)
{
    ScopedWorldSystems systems;
    World world{"Server"};
    world.LoadWorld("Highmoor_Open");
    const int32_t minionCount = static_cast<int32_t>(state.range(0));
    for (auto _ : state)
    {
        state.PauseTiming();
        // A refused case leaves the loop with the timer stopped, as a skipped benchmark must.
        if (!IsSetUp(state, CrowdedMatch::Start(world, minionCount)))
            break;
        state.ResumeTiming();
        world.TeardownState();
    }
    if (world.IsStateValid())
        world.TeardownState();
    world.Teardown();
    state.SetComplexityN(minionCount);
}
BENCHMARK(TeardownCrowdedMatch)
    ->RangeMultiplier(2)
    ->Range(128, 1024)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
