// The world's simulation steps: each calls the unit, ability, player or team component that does
// the work. Tests put steps of their own in their place.
#pragma once

#include "Game/World/Simulation/SimulationSteps.h"

// Adds no fields, so the steps share nothing through this class and work on the entities passed
// in. Each method overrides one of SimulationSteps, and the keyword makes the compiler reject a
// step whose signature no longer matches: change both classes together.
class WorldSimulationSteps : public SimulationSteps
{
public:
    void UpdateAbilityFast(Entity& ability) override;
    void UpdateAbilitySlow(Entity& ability) override;
    void AllowStandardDetection(Entity& unit) override;
    void UpdateDetection(Entity& unit) override;
    void UpdateDetectedState(Entity& unit) override;
    void DecrementDetection(Entity& unit) override;
    void IncrementDetection(Entity& unit) override;
    // dt is handed on unchanged to both the hit points and the ability resources, so they advance
    // by the same time.
    void UpdateRegeneration(Entity& unit, float dt) override;
    void UpdateDeadStructures(Entity& team) override;
    void UpdateOrders(Entity& unit) override;
    void UpdateUnitAi(Entity& unit) override;
    void UpdateNearbyUnits(Entity& unit) override;
    void UpdateGate(Entity& unit) override;
    void UpdateCreepCamp(Entity& unit) override;
    void UpdateCreepCampSpawner(Entity& unit) override;
    void UpdateWave(Entity& unit) override;
    void UpdateWaveSpawner(Entity& unit) override;
    void ProcessPendingDamage(Entity& unit) override;
    void UpdatePendingBuffs(Entity& unit) override;
    void UpdateActiveAndDeadBuffs(Entity& unit) override;
    void UpdateBuffs(Entity& unit) override;
    // A question only, hence the const entity; KillIfNoBuffsOwned acts without asking it.
    bool KillsWhenNoBuffsOwned(const Entity& unit) override;
    void KillIfNoBuffsOwned(Entity& unit) override;
    void UpdatePostDeath(Entity& unit) override;
    void UpdateUserInterface(Entity& unit) override;
    void UpdateCaptureTarget(Entity& unit) override;
    void UpdatePlayerItems(Entity& player) override;
    void UpdateShopRange(Entity& player) override;
    void UpdateShopLeftRange(Entity& player) override;
    void UpdateDeadHeroes(Entity& player) override;
    void AddPassiveIncome(Entity& player, float dt) override;
    // Invalid for an entity without a player part, so a caller must be ready for that value.
    PlayerAiDifficulty AiDifficultyOf(const Entity& player) override;
    void UpdatePlayerAi(Entity& player) override;
    void UpdateTeamAi(Entity& team, float dt) override;
    void ProcessDeadUnit(const DeadUnit& record) override;
    bool IsReadyForRelease(const Entity& unit) override;
};
