#include "Game/World/World.h"

#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/UseAbilityQuery.h"
#include "Game/Entity/Order/OrderParams.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitAbilitySetDef.h"
#include "Game/World/Action/WorldActionEnums.h"
#include "Support/BenchSetUp.h"
#include "Support/FightingSteps.h"
#include "Support/HighmoorMatch.h"
#include "Support/TickAllocations.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

namespace
{
// The fight's units walk towards the map's centre while they strike, so that they steer round one
// another: a living unit without a move starts one, a dead unit's move ends. The scripted blows take
// the place of the order pass, so the passes that would give orders (the units' own AI, the computer
// players and their teams) stand down: orders given and never run would pile up unit by unit.
class WalkingFightSteps : public FightingSteps
{
public:
    void UpdateUnitAi(Entity&) override {}
    void UpdatePlayerAi(Entity&) override {}
    void UpdateTeamAi(Entity&, float) override {}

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

    // The most orders any unit holds, placed or waiting: none are given while the fight lasts.
    static int32_t MostOrders(World& world)
    {
        int32_t most = 0;
        const EntityList& units = world.Entities().Units();
        for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
        {
            const UnitOrders& orders = (*i)->IUnit()->orders;
            most = std::max(most, orders.Orders().Count() + orders.AddedOrders().Count());
        }
        return most;
    }

    static void StopAll(World& world)
    {
        const EntityList& units = world.Entities().Units();
        for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
            (*i)->IUnit()->movePhysics.Stop(*i);
    }
};
} // namespace

// One tick of the match without commands while its units fight a scripted fight: every unit strikes
// the nearest living unit of the other side in range, so heroes, minions and towers of both teams
// take damage, die, dissolve and are released tick after tick, and the living walk towards the map's
// centre, avoiding one another. What it measures is the tick's every pass but those that give
// orders (see WalkingFightSteps; WorldTickWithOrders runs the orders): movement and steering, damage,
// buffs, detection, death and release. The same ticks are measured every run: the fight from its
// first blow. Goal: no heap allocation per tick, which "HeapAllocationsPerTick" shows (every
// malloc-family call counted); "UnitsReleased" shows that the fight took place, "MostOrders" that no
// order waits unrun.
static void WorldTick(benchmark::State& state)
{
    WalkingFightSteps steps;
    HighmoorMatch match;
    if (!IsSetUp(state, match.Refusal()))
        return;
    World& world = match.GetWorld();
    world.Simulation().SetSteps(&steps);
    const int32_t unitsBefore = world.Entities().Units().Count();
    RunTicksCountingAllocations(state, world);
    state.counters["UnitsReleased"] = static_cast<double>(unitsBefore - world.Entities().Units().Count());
    state.counters["MostOrders"] = static_cast<double>(WalkingFightSteps::MostOrders(world));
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
    if (!IsSetUp(state, match.Refusal()))
        return;
    World& world = match.GetWorld();
    WorldSimulation& simulation = world.Simulation();
    for (auto _ : state)
    {
        simulation.UpdateUnitDetect(world.GetTick());
        world.SetTick(world.GetTick() + 1);
    }
}
BENCHMARK(UnitDetection)->Unit(benchmark::kMicrosecond);

namespace
{
// A fight through the units' own orders: every 25 ticks each living unit without an order is
// told to deal with the nearest unit of the other side within 12 metres; a hero casts the next of
// its special abilities that it can use on it, else attacks it, and the rest attack it. The orders
// then walk, face, strike and cast as a player's commands would have them.
class OrderedFightSteps : public WorldSimulationSteps
{
public:
    static constexpr int32_t kOrderInterval = 25;
    static constexpr float kReachSquared = 12.0f * 12.0f;

    void UpdateOrders(Entity& unit) override
    {
        IUnit& self = *unit.IUnit();
        if (!self.death.IsDead() && self.orders.CurrentOrder() == nullptr &&
            (unit.World()->GetTick() + unit.GetId()) % kOrderInterval == 0)
            GiveOrder(unit);
        WorldSimulationSteps::UpdateOrders(unit);
    }

    // Every hero learns the first level of each special ability, so that it has something to cast,
    // and the world's ticks run these steps.
    void Start(World& world)
    {
        {
            World::RandModifiableScope simulating(world);
            LearnSpecials(world);
        }
        world.Simulation().SetSteps(this);
    }

private:
    static void LearnSpecials(World& world)
    {
        const EntityList& units = world.Entities().Units();
        for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
        {
            IUnit& unit = *(*i)->IUnit();
            if (!unit.traits.HasTrait(UnitTrait::Hero))
                continue;
            for (int32_t slot = 0; slot < UnitAbilitySetDef::kMaxSpecialCount; ++slot)
            {
                Entity* ability = unit.abilities.SpecialAbility(slot);
                if (ability == nullptr)
                    continue;
                unit.experience.RefundAbilityPoint();
                ability->IAbility()->IncreaseLevel();
            }
        }
    }

    void GiveOrder(Entity& unit)
    {
        Entity* target = NearestEnemy(unit);
        if (target == nullptr)
            return;
        OrderParams params;
        if (!SetupCast(unit, *target, params))
        {
            params.InitCommon(unit, OrderSourceType::Command);
            params.orderType = OrderType::Attack;
            params.targetEntity = target;
            params.canMoveToGetInCastingRange = true;
        }
        unit.IUnit()->orders.AddOrder(params);
    }

    bool SetupCast(Entity& unit, Entity& target, OrderParams& params)
    {
        IUnit& self = *unit.IUnit();
        if (!self.traits.HasTrait(UnitTrait::Hero))
            return false;
        for (int32_t tried = 0; tried < UnitAbilitySetDef::kMaxSpecialCount; ++tried)
        {
            nextSlot = (nextSlot + 1) % UnitAbilitySetDef::kMaxSpecialCount;
            Entity* ability = self.abilities.SpecialAbility(nextSlot);
            if (ability == nullptr)
                continue;
            UseAbilityQuery query;
            ability->IAbility()->CreateUseAbilityQuery(false, query);
            if (!query.CanUse(false, false))
                continue;
            switch (ability->IAbility()->ActiveTargettingType())
            {
            case WorldActionTargetingType::EntityTarget:
                params.SetupUseAbilityOnEntity(OrderSourceType::Command, unit, ability, &target);
                return true;
            case WorldActionTargetingType::Untargeted:
                params.SetupUseAbility(OrderSourceType::Command, unit, ability);
                return true;
            default:
                continue;
            }
        }
        return false;
    }

    static Entity* NearestEnemy(Entity& unit)
    {
        const Vector3& position = unit.IUnit()->basis.Basis().position;
        Entity* nearest = nullptr;
        float nearestSquared = kReachSquared;
        const EntityList& units = unit.World()->Entities().Units();
        for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
        {
            if ((*i)->IUnit()->death.IsDead() || !UnitOwnership::AreOnDifferentTeams(&unit, *i))
                continue;
            const float distanceSquared = ((*i)->IUnit()->basis.Basis().position - position).LengthSquared();
            if (distanceSquared < nearestSquared)
            {
                nearest = *i;
                nearestSquared = distanceSquared;
            }
        }
        return nearest;
    }

    int32_t nextSlot = 0;
};
} // namespace

// One tick of the match while its 10 heroes and 200 minions fight through their orders: they walk
// into range, strike with their attack abilities, and the heroes cast their specials, whose stuns,
// slows, shields, bleeds and regeneration come and go, while the computer players of the seats run
// their passes beside them. The same ticks are measured every run. Goals: a mean tick of at most
// 200 microseconds at this full load, and no heap allocation per tick once
// running, which "HeapAllocationsPerTick" shows; "UnitsReleased" shows that the
// fight took place.
static void WorldTickWithOrders(benchmark::State& state)
{
    OrderedFightSteps steps;
    HighmoorMatch match;
    if (!IsSetUp(state, match.Refusal()))
        return;
    World& world = match.GetWorld();
    steps.Start(world);
    const int32_t unitsBefore = world.Entities().Units().Count();
    // The first orders create the pools' entities; the measured ticks reuse them.
    for (int32_t tick = 0; tick < 2 * OrderedFightSteps::kOrderInterval; ++tick)
    {
        world.ExecuteTick();
        world.SetTick(world.GetTick() + 1);
    }
    RunTicksCountingAllocations(state, world);
    state.counters["UnitsReleased"] = static_cast<double>(unitsBefore - world.Entities().Units().Count());
    world.Simulation().SetSteps(nullptr);
}
BENCHMARK(WorldTickWithOrders)->Iterations(HighmoorMatch::kFightTicks)->Unit(benchmark::kMicrosecond);

// The full checksum (systems, every entity's contents and the grids) that the host takes every
// so many ticks and a saved game carries, taken after each tick of the fight of
// WorldTickWithOrders: every tick moves the units, deals damage, starts and ends buffs and
// cooldowns and runs the units' and computer players' passes, so that each checksum sums changed
// state as the host's does, not sums kept from the checksum before. Only the checksum is timed,
// with the caches warm from the checksum one tick before: WholeChecksumAtMatchCadence takes it as a
// match does. Goal: at most 50 microseconds for the match.
static void WorldChecksum(benchmark::State& state)
{
    OrderedFightSteps steps;
    HighmoorMatch match;
    if (!IsSetUp(state, match.Refusal()))
        return;
    World& world = match.GetWorld();
    steps.Start(world);
    const WorldChecksumParams params = WorldChecksumParams::Whole();
    for (auto _ : state)
    {
        state.PauseTiming();
        world.ExecuteTick();
        world.SetTick(world.GetTick() + 1);
        state.ResumeTiming();
        const auto checksum = world.CalculateChecksum(params);
        benchmark::DoNotOptimize(checksum);
    }
    world.Simulation().SetSteps(nullptr);
}
BENCHMARK(WorldChecksum)->Iterations(HighmoorMatch::kFightTicks)->Unit(benchmark::kMicrosecond);
