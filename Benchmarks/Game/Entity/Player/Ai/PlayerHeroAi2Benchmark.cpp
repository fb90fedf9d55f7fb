#include "Game/Entity/EntityList.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/World/Simulation/WorldSimulationSteps.h"
#include "Game/World/World.h"
#include "Support/BenchSetUp.h"
#include "Support/CountingAllocator.h"
#include "Support/HighmoorMatch.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace
{
constexpr int32_t kHardPeriod = 20;
// Passes before the count starts: the bots' reused lists reach their working size.
constexpr int32_t kWarmUpPasses = 50;

// One tick of the player-AI step as the simulation schedules it for Hard bots: on every 20th tick
// each bot refreshes its nearby lists and runs its decision pass.
void RunPlayerAiTick(World& world, WorldSimulationSteps& steps, int32_t tick)
{
    if (tick % kHardPeriod != 0)
        return;
    World::RandModifiableScope simulating(world);
    const EntityList& players = world.Entities().Players();
    for (EntityList::ConstIterator i = players.Begin(); i != players.End(); ++i)
        steps.UpdatePlayerAi(**i);
}
} // namespace

// The shipped map's match with its ten heroes all played by Hard bots, among the lane minions,
// towers and shops; the rest of the world stands still, so each iteration is one tick of the
// bots' pass alone. Goal: a mean of at most 20 us per tick, with no heap allocation per tick
// ("HeapAllocationsPerTick") after the warm-up.
static void HeroBotPass(benchmark::State& state)
{
    HighmoorMatch match;
    if (!IsSetUp(state, match.Refusal()))
        return;
    World& world = match.GetWorld();
    WorldSimulationSteps steps;
    const EntityList& players = world.Entities().Players();
    int32_t botHeroes = 0;
    for (EntityList::ConstIterator i = players.Begin(); i != players.End(); ++i)
    {
        IPlayer& player = *(*i)->IPlayer();
        player.ai.SetHeroAiEnabled(true);
        botHeroes += player.avatar.Hero() != nullptr ? 1 : 0;
    }
    int32_t tick = 0;
    for (; tick < kWarmUpPasses * kHardPeriod; ++tick)
        RunPlayerAiTick(world, steps, tick);
    const uint64_t before = CountingAllocator::AllocationCount();
    for (auto _ : state)
        RunPlayerAiTick(world, steps, tick++);
    const uint64_t allocations = CountingAllocator::AllocationCount() - before;
    state.counters["HeapAllocationsPerTick"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    // A figure from a match without its bots would measure nothing.
    state.counters["BotHeroes"] = botHeroes;
}
BENCHMARK(HeroBotPass)->Iterations(2000)->Unit(benchmark::kMicrosecond);
