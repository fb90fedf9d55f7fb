// The world's unit and ability lists and the 26 passes that run over them each tick, each on its
// own period. Host and clients must reach the same state from the same commands, so the order of
// the passes, their periods, the list each pass walks and the order within every list are fixed:
// nothing here may be reordered or skipped. A unit takes part from the tick after its creation.
//
// Archived under the world state key "simulation": the eight entity lists, then the dead-unit
// records ("deadUnitCount" with its zero flag, then one "deadUnit" each).
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/KeptListChecksum.h"
#include "Game/Entity/Death/DeadUnit.h"
#include "Game/Entity/EntityList.h"

#include <cstdint>

class SimulationSteps;
class World;

class WorldSimulation : public Archivable, public Checksummable
{
public:
    // The periods, in ticks, of the passes that do not run every tick.
    static constexpr int32_t kFastPeriod = 3;
    static constexpr int32_t kSlowAbilityPeriod = 20;
    static constexpr int32_t kSlowPeriod = 50;
    static constexpr int32_t kShopRangePeriod = 100;
    static constexpr int32_t kEasyAiPeriod = 100;
    static constexpr int32_t kHardAiPeriod = 20;
    // The period of a player whose bot has no difficulty: it never runs.
    static constexpr int32_t kNoAiPeriod = 0;
    // The seconds a pass of each period hands its members.
    static constexpr float kSlowPassSeconds = 0.5f;
    static constexpr float kScriptSeconds = 0.03f;

    explicit WorldSimulation(World* world);
    // Every list is empty by now.
    ~WorldSimulation();
    WorldSimulation(const WorldSimulation&) = delete;
    WorldSimulation& operator=(const WorldSimulation&) = delete;

    // One tick: promotes the units and abilities created since the last tick, runs the passes
    // and then the script's end-of-tick hook. Only the world's tick calls it.
    void Update();

    // After every unit and ability was released: empties what a refused state read left.
    void Reset();

    void AddCreatedUnit(Entity* unit);
    void AddCreatedAbility(Entity* ability);
    // A hero whose order queue changed gets its orders updated at the next orders pass.
    void AddHeroWithChangedOrders(Entity* unit);
    void AddDeadUnit(Entity* unit, DeathType deathType, Entity* damageDealer, int32_t damageDealerOwnerIndex,
                     const DamageInfo& damageInfo, Entity* proxyRootSourceAbility, Entity* proxySourceAbility);
    bool IsUnitInDeadList(const Entity* unit) const;
    // While the ability is released: it leaves the created and updatable abilities.
    void RemoveAbility(Entity* ability);
    // While the unit is released: it leaves every list, its dead-unit records go and it is no
    // longer the dealer of any other record.
    void RemoveUnit(Entity* unit);
    // Around a change of the vision ranges: every unit's detection areas are withdrawn, then
    // restored (followed by a step of its buffs).
    void DecrementDetectionOfAllUnits();
    void IncrementDetectionOfAllUnits();
    void UpdateBuffsOfAllUnits();

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The id checksums of the eight lists plus the checksum of the dead-unit records.
    void GetChecksum(int32_t& checksum) const override;

    // The steps the passes take on each member; the program's unless a test sets its own (null
    // brings the program's back).
    void SetSteps(SimulationSteps* newSteps);

    const EntityList& UnitsToKillWhenNoBuffsOwned() const { return unitsToKillWhenNoBuffsOwned; }
    const EntityList& CreatedUnits() const { return createdUnits; }
    const EntityList& UpdatableUnits() const { return updatableUnits; }
    const EntityList& UpdatableUnitsPlayerOwned() const { return updatableUnitsPlayerOwned; }
    const EntityList& UpdatableUnitsNotPlayerOwned() const { return updatableUnitsNotPlayerOwned; }
    const EntityList& CreatedAbilities() const { return createdAbilities; }
    const EntityList& UpdatableAbilities() const { return updatableAbilities; }
    const EntityList& HeroesWithAddedOrStoppedOrders() const { return heroesWithAddedOrStoppedOrders; }
    const DeadUnitList& DeadUnits() const { return deadUnits; }

    // The detection pass alone, as the tick runs it: for measuring it on its own.
    void UpdateUnitDetect(int32_t tick);

private:
    void PromoteCreatedUnits();
    void PromoteCreatedAbilities();
    void UpdateAbilitiesFast(int32_t tick);
    void UpdateAbilitiesSlow(int32_t tick);
    void UpdateUnitRegeneration(int32_t tick);
    void UpdateTeam(int32_t tick);
    void UpdateOrders(int32_t tick);
    void UpdateUnitAi(int32_t tick);
    void UpdateUnitDeath(int32_t tick);
    void UpdatePlayerShopTransactionHistory(int32_t tick);
    void UpdatePlayerAi(int32_t tick);
    void UpdatePlayerEconomy(int32_t tick);
    void UpdateTeamAi(int32_t tick);
    void UpdateScript(int32_t tick);
    void UpdateDeadUnits(int32_t tick);
    void ProcessDeadUnits();
    void ReleaseExpiredDeadUnits();
    // The units that joined no updatable list because their definition keeps them out of the
    // grids (the agents that carry world abilities and buffs), once promoted. They take no part in
    // the unit passes, but their lifetime runs out and their bodies are released like any other
    // unit's: otherwise every agent would stay in the world for good.
    void CollectUnitsOutsideGrids(EntityList& units) const;
    int32_t PlayerAiPeriod(const Entity& player);
    // The four detection steps of every unit of the list.
    void UpdateDetectionOf(const EntityList& units);
    // A pass over the units that takes one step on ticks of its period.
    void ForEachUpdatableUnit(int32_t tick, int32_t period, const char* scope, void (SimulationSteps::*step)(Entity&));
    void ForEachPlayer(int32_t tick, int32_t period, const char* scope, void (SimulationSteps::*step)(Entity&));

    World* world;
    SimulationSteps* steps;
    EntityList unitsToKillWhenNoBuffsOwned;
    EntityList createdUnits;
    EntityList updatableUnits;
    EntityList updatableUnitsPlayerOwned;
    EntityList updatableUnitsNotPlayerOwned;
    EntityList createdAbilities;
    EntityList updatableAbilities;
    EntityList heroesWithAddedOrStoppedOrders;
    DeadUnitList deadUnits;
    // The eight lists' sums in the order above: they change when a unit or ability comes or goes,
    // by appends, removals, clears and swaps, and lose an entity before it is released
    // (RemoveUnit, RemoveAbility).
    static constexpr int32_t kEntityListCount = 8;
    KeptListChecksum<Entity*> entityListSums[kEntityListCount];

    template <typename Io>
    void Visit(Io& io);
};
