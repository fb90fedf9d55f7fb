#include "Game/World/Entities/WorldEntities.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Order/OrderParams.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/PlayerSlots/PlayerSlots.h"
#include "Game/World/World.h"
#include "Support/ScopedWorldSystems.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace
{
Entity* CreateTeardownUnit(World& world, const char* defName, int32_t teamIndex, int32_t index)
{
    EntityDefId id;
    id.SetName(defName);
    const float x = static_cast<float>(index % 128);
    const float z = static_cast<float>(index / 128 % 128);
    CreateUnitParams params(id.GetProxyUnit(), Vector3(x, 0.0f, z), Matrix33());
    params.teamIndex = teamIndex;
    return world.Entities().CreateUnit(params);
}

// A match on the shipped map with the given number of lane minions, half a side, each holding an
// order to walk to one of the other side's towers: the orders refer to entities that leave the
// world with the rest.
void StartCrowdedMatch(World& world, int32_t minionCount)
{
    PlayerSlots seats;
    seats.Setup(PlayerSlotConfiguration::TwoTeams_FivePlayers, PlayerAiDifficulty::Hard);
    world.StartNewGame(20261214, seats, DebugWorldState(), "Highmoor_Open");
    Entity* towers[2] = {CreateTeardownUnit(world, "Tower_Highmoor", 0, 0),
                         CreateTeardownUnit(world, "Tower_Highmoor", 1, 1)};
    for (int32_t i = 0; i < minionCount; ++i)
    {
        Entity* minion = CreateTeardownUnit(world, "Minion_Fenguard", i % 2, i);
        OrderParams params;
        params.SetupMoveToEntity(OrderSourceType::Command, *minion, towers[1 - i % 2], OrderParams::kAttackMoveNone,
                                 Vector3());
        minion->IUnit()->orders.AddOrder(params);
    }
    world.ExecuteTick();
    world.SetTick(world.GetTick() + 1);
}
} // namespace

// Tearing a match down: every unit, its abilities and its orders are released. A release finds the
// orders that refer to the released entity through that entity, not by visiting every unit.
// Goal: linear in the number of units (the fitted complexity reads O(N)); 4096 minions in at most
// 50 milliseconds.
static void TeardownCrowdedMatch(benchmark::State& state)
{
    ScopedWorldSystems systems;
    World world{"Server"};
    world.LoadWorld("Highmoor_Open");
    const int32_t minionCount = static_cast<int32_t>(state.range(0));
    for (auto _ : state)
    {
        state.PauseTiming();
        StartCrowdedMatch(world, minionCount);
        state.ResumeTiming();
        world.TeardownState();
    }
    world.Teardown();
    state.SetComplexityN(minionCount);
}
BENCHMARK(TeardownCrowdedMatch)
    ->RangeMultiplier(4)
    ->Range(256, 4096)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
