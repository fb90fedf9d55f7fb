#include "Game/Entity/EntityList.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/World/Simulation/ComponentSimulationSteps.h"
#include "Game/World/World.h"
#include "Support/CountingAllocator.h"
#include "Support/ScopedWorldSystems.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace
{
// The shipped map's skirmish with all ten seats played by Hard bots, their heroes at their spawn
// points and the map's structures standing; a few hundred world ticks bring the first waves out.
class BotMatch
{
public:
    static constexpr int32_t kPlayerCount = 10;
    static constexpr int32_t kWarmUpTicks = 400;
    static constexpr int32_t kHardPeriod = 20;

    BotMatch()
    {
        world.LoadWorld("Highmoor_Skirmish");
        PlayerSlots seats;
        seats.Setup(PlayerSlotConfiguration::TwoTeams_FivePlayers, PlayerAiDifficulty::Hard);
        for (int32_t i = 0; i < seats.Count(); ++i)
            seats.Slot(i)._heroState._heroDefId.SetName(i % 2 == 0 ? "Hero_Marrowind" : "Hero_Sedgeborn");
        world.StartNewGame(20261216, seats, DebugWorldState(), "Highmoor_Skirmish");
        for (int32_t tick = 0; tick < kWarmUpTicks; ++tick)
        {
            world.ExecuteTick();
            world.SetTick(world.GetTick() + 1);
        }
    }

    ~BotMatch()
    {
        world.TeardownState();
        world.Teardown();
    }

    BotMatch(const BotMatch&) = delete;
    BotMatch& operator=(const BotMatch&) = delete;

    World& GetWorld() { return world; }

private:
    ScopedWorldSystems systems;
    World world{"Server"};
};
} // namespace

// The player-AI step of the tick as the simulation schedules it for Hard bots: every 20th tick each
// of the ten bots refreshes its nearby lists and runs its decision pass. The rest of the world
// stands still, so each iteration is one tick of the bots' pass alone. Goal: a mean of at most
// 20 us per tick, with no heap allocation per tick ("HeapAllocationsPerTick").
static void HeroBotPass(benchmark::State& state)
{
    BotMatch match;
    World& world = match.GetWorld();
    ComponentSimulationSteps steps;
    const EntityList& players = world.Entities().Players();
    int32_t tick = 0;
    const uint64_t before = CountingAllocator::AllocationCount();
    for (auto _ : state)
    {
        if (tick % BotMatch::kHardPeriod == 0)
        {
            World::RandModifiableScope simulating(world);
            for (EntityList::ConstIterator i = players.Begin(); i != players.End(); ++i)
                steps.UpdatePlayerAi(**i);
        }
        ++tick;
    }
    const uint64_t allocations = CountingAllocator::AllocationCount() - before;
    state.counters["HeapAllocationsPerTick"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(HeroBotPass)->Iterations(2000)->Unit(benchmark::kMicrosecond);
