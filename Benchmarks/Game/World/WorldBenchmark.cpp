#include "Game/World/World.h"

#include "Game/Entity/Unit/IUnit.h"
#include "Support/FightingSteps.h"
#include "Support/HighmoorMatch.h"
#include "Support/TickAllocations.h"

#include <benchmark/benchmark.h>

#include <cstdint>

// The full checksum (systems, every entity's contents and the grids) that the host takes every
// so many ticks and a saved game carries. Goal: at most 50 microseconds for the match.
static void WorldChecksum(benchmark::State& state)
{
    HighmoorMatch match;
    WorldChecksumParams params;
    params.includeSystems = true;
    params.includeEntityContents = true;
    params.includeGrids = true;
    for (auto _ : state)
    {
        const auto checksum = match.GetWorld().CalculateChecksum(params);
        benchmark::DoNotOptimize(checksum);
    }
}
BENCHMARK(WorldChecksum)->Unit(benchmark::kMicrosecond);

namespace
{
// The fight's units walk towards the map's centre while they strike, so that they steer round one
// another: a living unit without a move starts one, a dead unit's move ends.
class WalkingFightSteps : public FightingSteps
{
public:
    WalkingFightSteps()
        : FightingSteps(HighmoorMatch::kFightRange)
    {
    }

    void UpdateOrders(Entity& unit) override
    {
        UnitMovePhysics& move = unit.IUnit()->movePhysics;
        const bool canWalk =
            static_cast<bool>(unit.IUnit()->traits.HasTraitWithoutSuppression(UnitTrait::CanMoveLinear));
        if (unit.IUnit()->death.IsDead() && move.IsStarted())
            move.Stop(&unit);
        else if (canWalk && !unit.IUnit()->death.IsDead() && !move.IsStarted())
        {
            UnitMoveParams params;
            params.moveType = UnitMovePhysicsMoveType::MoveToPosition;
            params.targetPosition = Vector3(64.0f, 0.0f, 64.0f);
            move.Start(&unit, params);
        }
        FightingSteps::UpdateOrders(unit);
    }

    static void StopAll(World& world)
    {
        const EntityList& units = world.Entities().Units();
        for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
            (*i)->IUnit()->movePhysics.Stop(*i);
    }
};
} // namespace

// One tick of the match without commands while its units fight: every unit strikes the nearest
// living unit of the other side in range, so heroes, minions and towers of both teams take damage,
// die, dissolve and are released tick after tick, and the living walk towards the map's centre,
// avoiding one another. The same ticks are measured every run: the fight from its first blow.
// Goal: no heap allocation per tick, which "HeapAllocationsPerTick" shows; "UnitsReleased" shows
// that the fight took place.
static void WorldTick(benchmark::State& state)
{
    WalkingFightSteps steps;
    HighmoorMatch match;
    World& world = match.GetWorld();
    world.Simulation().SetSteps(&steps);
    const int32_t unitsBefore = world.Entities().Units().Count();
    RunTicksCountingAllocations(state, world);
    state.counters["UnitsReleased"] = static_cast<double>(unitsBefore - world.Entities().Units().Count());
    WalkingFightSteps::StopAll(world);
    world.Simulation().SetSteps(nullptr);
}
BENCHMARK(WorldTick)->Iterations(HighmoorMatch::kFightTicks)->Unit(benchmark::kMicrosecond);

// The detection pass of the match (10 heroes, 200 minions, the towers, keeps and shop keepers), tick
// after tick: the computer-owned units every 50th tick, minion groups worked out again, the
// players' units and every unit's sides every 3rd. Goal: at most 20 microseconds per tick.
static void UnitDetection(benchmark::State& state)
{
    HighmoorMatch match;
    World& world = match.GetWorld();
    WorldSimulation& simulation = world.Simulation();
    for (auto _ : state)
    {
        simulation.UpdateUnitDetect(world.GetTick());
        world.SetTick(world.GetTick() + 1);
    }
}
BENCHMARK(UnitDetection)->Unit(benchmark::kMicrosecond);
