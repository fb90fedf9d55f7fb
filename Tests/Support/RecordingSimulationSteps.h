// Simulation steps that record each step taken as "Step:id" (the member's entity id), for tests
// of the simulation's schedule; hooks let a test act inside a step as a component would.
#pragma once

#include "Game/Entity/Death/DeadUnit.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/World/Simulation/SimulationSteps.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

// Turns the simulation's calls into a flat log: the step methods append to steps through Record,
// so the order of entries is the order of calls across units, players and teams alike. The
// questions KillsWhenNoBuffsOwned, AiDifficultyOf and IsReadyForRelease leave no entry and are
// answered from fields the test fills in beforehand. UpdateOrders, UpdateWaveSpawner and
// ProcessDeadUnit then call a hook if one is set, which lets a test change the world in the middle
// of a step.
class RecordingSimulationSteps : public SimulationSteps
{
public:
    void UpdateAbilityFast(Entity& ability) override { Record("UpdateAbilityFast", ability); }
    void UpdateAbilitySlow(Entity& ability) override { Record("UpdateAbilitySlow", ability); }
    void AllowStandardDetection(Entity& unit) override { Record("AllowStandardDetection", unit); }
    void UpdateDetection(Entity& unit) override { Record("UpdateDetection", unit); }
    void UpdateDetectedState(Entity& unit) override { Record("UpdateDetectedState", unit); }
    void DecrementDetection(Entity& unit) override { Record("DecrementDetection", unit); }
    void IncrementDetection(Entity& unit) override { Record("IncrementDetection", unit); }
    // The float is dropped here, as in AddPassiveIncome and UpdateTeamAi, so the log cannot show
    // which value was passed.
    void UpdateRegeneration(Entity& unit, float) override { Record("UpdateRegeneration", unit); }
    void UpdateDeadStructures(Entity& team) override { Record("UpdateDeadStructures", team); }
    void UpdateOrders(Entity& unit) override
    {
        // Logged before the hook runs, so steps the hook itself sets off appear after this entry.
        Record("UpdateOrders", unit);
        // The test for a hook is needed: calling an empty std::function throws
        // std::bad_function_call.
        if (onOrders)
            onOrders(unit);
    }
    void UpdateUnitAi(Entity& unit) override { Record("UpdateUnitAi", unit); }
    void UpdateNearbyUnits(Entity& unit) override { Record("UpdateNearbyUnits", unit); }
    void UpdateGate(Entity& unit) override { Record("UpdateGate", unit); }
    void UpdateCreepCamp(Entity& unit) override { Record("UpdateCreepCamp", unit); }
    void UpdateCreepCampSpawner(Entity& unit) override { Record("UpdateCreepCampSpawner", unit); }
    void UpdateWave(Entity& unit) override { Record("UpdateWave", unit); }
    void UpdateWaveSpawner(Entity& unit) override
    {
        Record("UpdateWaveSpawner", unit);
        if (onWaveSpawner)
            onWaveSpawner(unit);
    }
    void ProcessPendingDamage(Entity& unit) override { Record("ProcessPendingDamage", unit); }
    void UpdatePendingBuffs(Entity& unit) override { Record("UpdatePendingBuffs", unit); }
    void UpdateActiveAndDeadBuffs(Entity& unit) override { Record("UpdateActiveAndDeadBuffs", unit); }
    void UpdateBuffs(Entity& unit) override { Record("UpdateBuffs", unit); }
    bool KillsWhenNoBuffsOwned(const Entity& unit) override
    {
        // Matched by definition name, so one entry covers every unit of that definition; the unit
        // must have a definition. With the set empty the answer is false for all units.
        return killWhenNoBuffs.count(unit.Def()->entityDefId.GetName()) != 0;
    }
    void KillIfNoBuffsOwned(Entity& unit) override { Record("KillIfNoBuffsOwned", unit); }
    void UpdatePostDeath(Entity& unit) override { Record("UpdatePostDeath", unit); }
    void UpdateUserInterface(Entity& unit) override { Record("UpdateUserInterface", unit); }
    void UpdateCaptureTarget(Entity& unit) override { Record("UpdateCaptureTarget", unit); }
    void UpdatePlayerItems(Entity& player) override { Record("UpdatePlayerItems", player); }
    void UpdateShopRange(Entity& player) override { Record("UpdateShopRange", player); }
    void UpdateShopLeftRange(Entity& player) override { Record("UpdateShopLeftRange", player); }
    void UpdateDeadHeroes(Entity& player) override { Record("UpdateDeadHeroes", player); }
    void AddPassiveIncome(Entity& player, float) override { Record("AddPassiveIncome", player); }
    // One answer for all players; change aiDifficulty between updates to vary it.
    PlayerAiDifficulty AiDifficultyOf(const Entity&) override { return aiDifficulty; }
    void UpdatePlayerAi(Entity& player) override { Record("UpdatePlayerAi", player); }
    void UpdateTeamAi(Entity& team, float) override { Record("UpdateTeamAi", team); }
    void ProcessDeadUnit(const DeadUnit& record) override
    {
        // Takes the id from the dead unit, which must not be null, before the hook gets the record
        // and can act on the unit.
        Record("ProcessDeadUnit", *record.deadUnit);
        if (onDeadUnit)
            onDeadUnit(record);
    }
    // Compares addresses without reading the entity, so a unit counts as ready only once the test
    // has put that very object in the set.
    bool IsReadyForRelease(const Entity& unit) override { return readyForRelease.count(&unit) != 0; }

    // The steps taken, without the members' ids.
    std::vector<std::string> StepNames() const
    {
        std::vector<std::string> names;
        // Cuts at the first colon: "UpdateOrders:7" gives "UpdateOrders". Repeated steps stay
        // repeated, so the result lines up index by index with steps.
        for (const std::string& step : steps)
            names.push_back(step.substr(0, step.find(':')));
        return names;
    }

    std::vector<std::string> steps;
    // Hard unless the test chooses otherwise.
    PlayerAiDifficulty aiDifficulty = PlayerAiDifficulty::Hard;
    // The definitions whose units die once they own no buff.
    std::set<std::string> killWhenNoBuffs;
    // Not owned; the test takes an entity out when it is freed, or a later one at the same address
    // would match.
    std::set<const Entity*> readyForRelease;
    std::function<void(Entity&)> onWaveSpawner;
    std::function<void(Entity&)> onOrders;
    // Receives the whole death record, where the other two hooks get just the entity.
    std::function<void(const DeadUnit&)> onDeadUnit;

private:
    void Record(const char* step, const Entity& member)
    {
        // The id is written as text at the time of the call, so the log stays readable after the
        // entity is gone.
        steps.push_back(std::string(step) + ":" + std::to_string(member.GetId()));
    }
};
