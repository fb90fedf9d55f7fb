/*
 * Passes each step on to a component of the ability, unit, player or team it is given and keeps
 * nothing between calls. The order of the steps, and how often each runs, is up to the caller; the
 * code here fixes an order only within a step. Several steps read the part behind the entity
 * without a test, so they need an entity of the right kind; those that do test it skip the work
 * when it is missing.
 */
#include "Game/World/Simulation/WorldSimulationSteps.h"

#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Death/DeadUnit.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/World.h"

// A negative level ends the step before any progress: -1 returns at once, 0 goes on.
// HasActiveAction is asked after UpdateProgress, so it sees the state that the progress leaves;
// UpdateUse and CheckStopUse then run as a pair on that one answer.
void WorldSimulationSteps::UpdateAbilityFast(Entity& ability)
{
    IAbility& part = *ability.IAbility();
    if (part.Level() < 0)
        return;
    part.UpdateProgress(true);
    if (part.HasActiveAction())
    {
        part.UpdateUse();
        part.CheckStopUse();
    }
}

// The level is not tested here as it is in UpdateAbilityFast, so UpdatePassiveAction is also
// called at a negative level.
void WorldSimulationSteps::UpdateAbilitySlow(Entity& ability)
{
    ability.IAbility()->UpdatePassiveAction();
}

void WorldSimulationSteps::AllowStandardDetection(Entity& unit)
{
    if (unit.IUnit()->traits.HasTrait(UnitTrait::Minion))
        unit.IUnit()->detect.AllowStandardDetection();
}

void WorldSimulationSteps::UpdateDetection(Entity& unit)
{
    UnitDetect& detect = unit.IUnit()->detect;
    detect.UpdateStandardDetection();
    detect.UpdateBuffDetection();
    unit.IUnit()->abilityDetect.UpdateReveals();
    detect.UpdateGroundMaterial();
}

void WorldSimulationSteps::UpdateDetectedState(Entity& unit)
{
    unit.IUnit()->detect.UpdateDetectedInfo();
}

// Takes the reveals away before the detection is lowered; IncrementDetection raises the detection
// before it adds the reveals. Keep that mirrored order when adding a call to either.
void WorldSimulationSteps::DecrementDetection(Entity& unit)
{
    unit.IUnit()->abilityDetect.RemoveAllReveals();
    unit.IUnit()->detect.DecrementDetection();
}

void WorldSimulationSteps::IncrementDetection(Entity& unit)
{
    unit.IUnit()->detect.IncrementDetection();
    unit.IUnit()->abilityDetect.AddAllReveals();
}

void WorldSimulationSteps::UpdateRegeneration(Entity& unit, float dt)
{
    unit.IUnit()->damage.UpdateHitPointRegeneration(dt);
    unit.IUnit()->abilities.UpdatePassiveAbilityResourceChange(dt);
}

void WorldSimulationSteps::UpdateDeadStructures(Entity& team)
{
    team.ITeam()->UpdateDeadStructures();
}

void WorldSimulationSteps::UpdateOrders(Entity& unit)
{
    unit.IUnit()->orders.UpdateOrders();
}

void WorldSimulationSteps::UpdateUnitAi(Entity& unit)
{
    unit.IUnit()->ai.Update();
}

void WorldSimulationSteps::UpdateNearbyUnits(Entity& unit)
{
    unit.IUnit()->ai.UpdateNearbyUnits();
}

void WorldSimulationSteps::UpdateGate(Entity& unit)
{
    unit.IUnit()->gate.Update();
}

void WorldSimulationSteps::UpdateCreepCamp(Entity& unit)
{
    unit.IUnit()->creepCamp.Update();
}

void WorldSimulationSteps::UpdateCreepCampSpawner(Entity& unit)
{
    unit.IUnit()->creepCampSpawner.Update();
}

void WorldSimulationSteps::UpdateWave(Entity& unit)
{
    unit.IUnit()->wave.Update();
}

void WorldSimulationSteps::UpdateWaveSpawner(Entity& unit)
{
    unit.IUnit()->waveSpawner.Update();
}

void WorldSimulationSteps::ProcessPendingDamage(Entity& unit)
{
    unit.IUnit()->damage.ProcessPendingDamage();
}

void WorldSimulationSteps::UpdatePendingBuffs(Entity& unit)
{
    unit.IUnit()->buffs.UpdatePendingBuffs();
}

void WorldSimulationSteps::UpdateActiveAndDeadBuffs(Entity& unit)
{
    unit.IUnit()->buffs.UpdateActiveAndDeadBuffs();
}

void WorldSimulationSteps::UpdateBuffs(Entity&)
{
}

bool WorldSimulationSteps::KillsWhenNoBuffsOwned(const Entity& unit)
{
    return unit.IUnit()->buffs.KillsWhenNoBuffsOwned();
}

// Does not ask KillsWhenNoBuffsOwned itself, so the caller has to ask first or units that may live
// without buffs die too. The IsDead test keeps a unit that is already dead from being given a
// second death. WorldStatistics does not count LifetimeExpired as a kill.
void WorldSimulationSteps::KillIfNoBuffsOwned(Entity& unit)
{
    IUnit& part = *unit.IUnit();
    if (!part.death.IsDead() && !part.buffs.OwnsAnyBuff())
        part.death.MakeDeadByType(DeathType::LifetimeExpired);
}

void WorldSimulationSteps::UpdatePostDeath(Entity& unit)
{
    unit.IUnit()->death.UpdatePostDeath();
}

void WorldSimulationSteps::UpdateUserInterface(Entity& unit)
{
    // Real time drives the delayed bars: only a world that is drawn keeps them, so the host's
    // simulation never reads the clock, and neither do the unseen ticks of a replay's jump.
    World* world = unit.World();
    if (world != nullptr && world->GetWorldClient() != nullptr && world->AreTicksPresented() && unit.IUnit() != nullptr)
        unit.IUnit()->ui.UpdateDelayedBars();
}

void WorldSimulationSteps::UpdateCaptureTarget(Entity& unit)
{
    unit.IUnit()->captureTarget.Update();
}

void WorldSimulationSteps::UpdatePlayerItems(Entity& player)
{
    if (player.IPlayer() != nullptr)
        player.IPlayer()->items.Update();
}

void WorldSimulationSteps::UpdateShopRange(Entity& player)
{
    if (player.IPlayer() != nullptr)
        player.IPlayer()->shopTransactionHistory.UpdateShopRange();
}

void WorldSimulationSteps::UpdateShopLeftRange(Entity& player)
{
    if (player.IPlayer() != nullptr)
        player.IPlayer()->shopTransactionHistory.UpdateClearRequest();
}

// Needs an entity with a player part, as AddPassiveIncome does; the item and shop steps skip one
// without it.
void WorldSimulationSteps::UpdateDeadHeroes(Entity& player)
{
    player.IPlayer()->avatar.Update();
}

void WorldSimulationSteps::AddPassiveIncome(Entity& player, float dt)
{
    player.IPlayer()->economy.AddPassiveIncome(dt);
}

PlayerAiDifficulty WorldSimulationSteps::AiDifficultyOf(const Entity& player)
{
    // The hero bot took the difficulty of the player's seat when the player was made, and goes
    // with the player's state: the world's seats need not list the player.
    const IPlayer* part = player.IPlayer();
    return part != nullptr ? part->ai.HeroAi().GetDifficulty() : PlayerAiDifficulty::Invalid;
}

// PrepareHero runs whether or not a bot is enabled, and a false from it ends the step. The enabled
// bot comes first: when both answers are yes it plays and does not return to the sanctuary. With
// neither, the hero is only prepared.
void WorldSimulationSteps::UpdatePlayerAi(Entity& player)
{
    IPlayer* part = player.IPlayer();
    if (part == nullptr)
        return;
    PlayerHeroAi2& bot = part->ai.HeroAi();
    if (!bot.PrepareHero())
        return;
    if (part->ai.IsHeroAiEnabled())
        bot.Update();
    else if (part->ai.IsHeroDisconnectedAiEnabled())
        bot.ReturnToSanctuary();
}

void WorldSimulationSteps::UpdateTeamAi(Entity& team, float dt)
{
    if (team.ITeam() != nullptr)
        team.ITeam()->ai.Update(dt);
}

// The record is handed whole to the death part of the unit it names; a record without a unit is
// dropped.
void WorldSimulationSteps::ProcessDeadUnit(const DeadUnit& record)
{
    if (record.deadUnit != nullptr && record.deadUnit->IUnit() != nullptr)
        record.deadUnit->IUnit()->death.ProcessDeath(record);
}

bool WorldSimulationSteps::IsReadyForRelease(const Entity& unit)
{
    return unit.IUnit()->death.IsReadyForRelease();
}
