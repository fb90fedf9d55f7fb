#include "Game/World/Simulation/ComponentSimulationSteps.h"

#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Death/DeadUnit.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/World.h"

void ComponentSimulationSteps::UpdateAbilityFast(Entity& ability)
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

void ComponentSimulationSteps::UpdateAbilitySlow(Entity& ability)
{
    ability.IAbility()->UpdatePassiveAction();
}

void ComponentSimulationSteps::AllowStandardDetection(Entity& unit)
{
    if (unit.IUnit()->traits.HasTrait(UnitTrait::Minion))
        unit.IUnit()->detect.AllowStandardDetection();
}

void ComponentSimulationSteps::UpdateDetection(Entity& unit)
{
    UnitDetect& detect = unit.IUnit()->detect;
    detect.UpdateStandardDetection();
    detect.UpdateBuffDetection();
    unit.IUnit()->abilityDetect.UpdateReveals();
    detect.UpdateGroundMaterial();
}

void ComponentSimulationSteps::UpdateDetectedState(Entity& unit)
{
    unit.IUnit()->detect.UpdateDetectedInfo();
}

void ComponentSimulationSteps::DecrementDetection(Entity& unit)
{
    unit.IUnit()->abilityDetect.RemoveAllReveals();
    unit.IUnit()->detect.DecrementDetection();
}

void ComponentSimulationSteps::IncrementDetection(Entity& unit)
{
    unit.IUnit()->detect.IncrementDetection();
    unit.IUnit()->abilityDetect.AddAllReveals();
}

void ComponentSimulationSteps::UpdateRegeneration(Entity& unit, float dt)
{
    unit.IUnit()->damage.UpdateHitPointRegeneration(dt);
    unit.IUnit()->abilities.UpdatePassiveAbilityResourceChange(dt);
}

void ComponentSimulationSteps::UpdateDeadStructures(Entity& team)
{
    team.ITeam()->UpdateDeadStructures();
}

void ComponentSimulationSteps::UpdateOrders(Entity& unit)
{
    unit.IUnit()->orders.UpdateOrders();
}

void ComponentSimulationSteps::UpdateUnitAi(Entity& unit)
{
    unit.IUnit()->ai.Update();
}

void ComponentSimulationSteps::UpdateNearbyUnits(Entity& unit)
{
    unit.IUnit()->ai.UpdateNearbyUnits();
}

void ComponentSimulationSteps::UpdateGate(Entity& unit)
{
    unit.IUnit()->gate.Update();
}

void ComponentSimulationSteps::UpdateCreepCamp(Entity& unit)
{
    unit.IUnit()->creepCamp.Update();
}

void ComponentSimulationSteps::UpdateCreepCampSpawner(Entity& unit)
{
    unit.IUnit()->creepCampSpawner.Update();
}

void ComponentSimulationSteps::UpdateWave(Entity& unit)
{
    unit.IUnit()->wave.Update();
}

void ComponentSimulationSteps::UpdateWaveSpawner(Entity& unit)
{
    unit.IUnit()->waveSpawner.Update();
}

void ComponentSimulationSteps::ProcessPendingDamage(Entity& unit)
{
    unit.IUnit()->damage.ProcessPendingDamage();
}

void ComponentSimulationSteps::UpdatePendingBuffs(Entity& unit)
{
    unit.IUnit()->buffs.UpdatePendingBuffs();
}

void ComponentSimulationSteps::UpdateActiveAndDeadBuffs(Entity& unit)
{
    unit.IUnit()->buffs.UpdateActiveAndDeadBuffs();
}

void ComponentSimulationSteps::UpdateBuffs(Entity&)
{
}

bool ComponentSimulationSteps::KillsWhenNoBuffsOwned(const Entity& unit)
{
    return unit.IUnit()->buffs.KillsWhenNoBuffsOwned();
}

void ComponentSimulationSteps::KillIfNoBuffsOwned(Entity& unit)
{
    IUnit& part = *unit.IUnit();
    if (!part.death.IsDead() && !part.buffs.OwnsAnyBuff())
        part.death.MakeDeadByType(DeathType::LifetimeExpired);
}

void ComponentSimulationSteps::UpdatePostDeath(Entity& unit)
{
    unit.IUnit()->death.UpdatePostDeath();
}

void ComponentSimulationSteps::UpdateUserInterface(Entity&)
{
}

void ComponentSimulationSteps::UpdateCaptureTarget(Entity& unit)
{
    unit.IUnit()->captureTarget.Update();
}

void ComponentSimulationSteps::UpdatePlayerItems(Entity& player)
{
    if (player.IPlayer() != nullptr)
        player.IPlayer()->items.Update();
}

void ComponentSimulationSteps::UpdateShopRange(Entity& player)
{
    if (player.IPlayer() != nullptr)
        player.IPlayer()->shopTransactionHistory.UpdateShopRange();
}

void ComponentSimulationSteps::UpdateShopLeftRange(Entity& player)
{
    if (player.IPlayer() != nullptr)
        player.IPlayer()->shopTransactionHistory.UpdateClearRequest();
}

void ComponentSimulationSteps::UpdateDeadHeroes(Entity& player)
{
    player.IPlayer()->avatar.Update();
}

void ComponentSimulationSteps::AddPassiveIncome(Entity& player, float dt)
{
    player.IPlayer()->economy.AddPassiveIncome(dt);
}

PlayerAiDifficulty ComponentSimulationSteps::AiDifficultyOf(const Entity& player)
{
    // The hero bot keeps the difficulty of the player's seat.
    const World* world = player.World();
    const int32_t seat = player.IPlayer() != nullptr ? player.IPlayer()->playerIndex : -1;
    if (world == nullptr || seat < 0 || seat >= world->GetPlayerSlots().Count())
        return PlayerAiDifficulty::Invalid;
    return world->GetPlayerSlots().Slot(seat)._coreState._playerAiDifficulty;
}

void ComponentSimulationSteps::UpdatePlayerAi(Entity& player)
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

void ComponentSimulationSteps::UpdateTeamAi(Entity& team, float dt)
{
    if (team.ITeam() != nullptr)
        team.ITeam()->ai.Update(dt);
}

void ComponentSimulationSteps::ProcessDeadUnit(const DeadUnit& record)
{
    if (record.deadUnit != nullptr && record.deadUnit->IUnit() != nullptr)
        record.deadUnit->IUnit()->death.ProcessDeath(record);
}

bool ComponentSimulationSteps::IsReadyForRelease(const Entity& unit)
{
    return unit.IUnit()->death.IsReadyForRelease();
}
