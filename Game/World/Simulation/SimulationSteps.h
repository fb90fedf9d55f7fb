// What the simulation's passes do to each member of the lists they walk: one operation per
// component step, so that WorldSimulation keeps only the schedule (which pass runs on which
// tick, over which list, in which order). The program's steps are WorldSimulationSteps;
// tests put a recording set in their place.
#pragma once

#include "Game/Entity/Player/PlayerEnums.h"

class DeadUnit;
class Entity;

class SimulationSteps
{
public:
    virtual ~SimulationSteps() = default;

    // "UpdateAbilitiesFast": when the ability has a level, its timers, then with an active action
    // the running use and its stop. "UpdateAbilitiesSlow": the passive action.
    virtual void UpdateAbilityFast(Entity& ability) = 0;
    virtual void UpdateAbilitySlow(Entity& ability) = 0;
    // "UpdateUnitDetect": a computer-owned minion may update its standard detection again; the
    // standard, buff, ability-use reveal and ground-material updates; the detected state per side.
    virtual void AllowStandardDetection(Entity& unit) = 0;
    virtual void UpdateDetection(Entity& unit) = 0;
    virtual void UpdateDetectedState(Entity& unit) = 0;
    // Withdraws or restores every detection area the unit registered.
    virtual void DecrementDetection(Entity& unit) = 0;
    virtual void IncrementDetection(Entity& unit) = 0;
    // "UpdateUnitRegeneration" with 0.5 s.
    virtual void UpdateRegeneration(Entity& unit, float dt) = 0;
    // "UpdateTeam".
    virtual void UpdateDeadStructures(Entity& team) = 0;
    // "UpdateOrders".
    virtual void UpdateOrders(Entity& unit) = 0;
    // "UpdateUnitAi": every 20th tick, and the nearby units every 50th.
    virtual void UpdateUnitAi(Entity& unit) = 0;
    virtual void UpdateNearbyUnits(Entity& unit) = 0;
    virtual void UpdateGate(Entity& unit) = 0;
    // The camp's update, then its death when both member lists are empty.
    virtual void UpdateCreepCamp(Entity& unit) = 0;
    virtual void UpdateCreepCampSpawner(Entity& unit) = 0;
    virtual void UpdateWave(Entity& unit) = 0;
    // May create units: they join the tick after.
    virtual void UpdateWaveSpawner(Entity& unit) = 0;
    virtual void ProcessPendingDamage(Entity& unit) = 0;
    virtual void UpdatePendingBuffs(Entity& unit) = 0;
    virtual void UpdateActiveAndDeadBuffs(Entity& unit) = 0;
    // One step of the unit's buffs, as the quests and a detection restore ask for it.
    virtual void UpdateBuffs(Entity& unit) = 0;
    // Whether the unit's buffs definition kills it once it owns no buff.
    virtual bool KillsWhenNoBuffsOwned(const Entity& unit) = 0;
    // "UpdateUnitDeath": a living unit of that kind without any buff dies (LifetimeExpired);
    // every 50th tick the post-death update.
    virtual void KillIfNoBuffsOwned(Entity& unit) = 0;
    virtual void UpdatePostDeath(Entity& unit) = 0;
    virtual void UpdateUserInterface(Entity& unit) = 0;
    virtual void UpdateCaptureTarget(Entity& unit) = 0;
    // The player passes.
    virtual void UpdatePlayerItems(Entity& player) = 0;
    virtual void UpdateShopRange(Entity& player) = 0;
    virtual void UpdateShopLeftRange(Entity& player) = 0;
    virtual void UpdateDeadHeroes(Entity& player) = 0;
    virtual void AddPassiveIncome(Entity& player, float dt) = 0;
    // The difficulty that sets the player's AI period, and the AI's update on that period.
    virtual PlayerAiDifficulty AiDifficultyOf(const Entity& player) = 0;
    virtual void UpdatePlayerAi(Entity& player) = 0;
    virtual void UpdateTeamAi(Entity& team, float dt) = 0;
    // "UpdateDeadUnits": the dead unit's death part applies the death of the record.
    virtual void ProcessDeadUnit(const DeadUnit& record) = 0;
    // A dead unit whose definition releases it after a time that has run out.
    virtual bool IsReadyForRelease(const Entity& unit) = 0;
};
