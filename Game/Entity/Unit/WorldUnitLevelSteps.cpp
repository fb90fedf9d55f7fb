/*
 * Turns the separate steps of a level change into calls on the unit's damage, abilities, buffs and
 * floating text, on the player's items and on the world's statistics and effects. The steps keep
 * no state and do not call each other, so their order is up to the caller. That order matters
 * where a step reads a current value, as RestoreHitPoints does with the maximum.
 */
#include "Game/Entity/Unit/WorldUnitLevelSteps.h"

#include "Core/Utility/ReplaceableInstance.h"
#include "Game/Effect/IWorldEffects.h"
#include "Game/Entity/Damage/PendingDamage.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"

namespace
{
ReplaceableInstance<UnitLevelSteps, WorldUnitLevelSteps> g_unitLevelSteps;
} // namespace

UnitLevelSteps& GetUnitLevelSteps()
{
    return g_unitLevelSteps.Get();
}

void SetUnitLevelSteps(UnitLevelSteps* steps)
{
    g_unitLevelSteps.Set(steps);
}

void WorldUnitLevelSteps::Heal(IUnit& unit, float amount)
{
    // The heal is handed over as pending, marked as LevelUp, and does not set the hit points here;
    // RestoreHitPoints sets them directly.
    PendingDamage heal;
    heal.SetHeal(*unit.ThisEntity()->World(), amount, HealContext::LevelUp, false, false);
    unit.damage.AddPendingHeal(heal);
}

void WorldUnitLevelSteps::RestoreHitPoints(IUnit& unit)
{
    // Reads the maximum at this moment, so a level's new maximum must be in effect before the
    // call.
    unit.damage.SetCurrentHitPoints(unit.damage.MaxHitPoints(), true);
}

void WorldUnitLevelSteps::RaiseResources(IUnit& unit, int32_t gainedLevels)
{
    unit.abilities.RaiseResourcePoints(gainedLevels);
}

void WorldUnitLevelSteps::ResetAbilities(IUnit& unit)
{
    unit.abilities.RefundAllAbilityLevels();
}

void WorldUnitLevelSteps::RefreshAbilities(IUnit& unit)
{
    // Concerns the resource points alone; the ability levels are left to ResetAbilities.
    unit.abilities.ResetResourcePoints();
}

void WorldUnitLevelSteps::TellBuffsOfLevel(IUnit& unit)
{
    unit.buffs.TriggerCurrentSpawnerLevelUp();
}

void WorldUnitLevelSteps::SetAvatarLevel(Entity& player, int32_t avatarLevel)
{
    // The statistic is kept by the world under the player's index, so without a world or a player
    // part there is nowhere to record it and the step does nothing.
    if (player.World() != nullptr && player.IPlayer() != nullptr)
        player.World()->Statistics().SetPlayerValue(WorldStatisticType::AvatarLevel, player.IPlayer()->playerIndex,
                                                    static_cast<float>(avatarLevel));
}

void WorldUnitLevelSteps::ForgetGlyphs(Entity& player)
{
    if (player.IPlayer() != nullptr)
        player.IPlayer()->items.ReleaseGlyphs();
}

void WorldUnitLevelSteps::ShowExperienceText(IUnit& unit, float points)
{
    unit.floatingText.ShowValue(MainViewFloatingTextType::ExperienceEarned, points);
}

void WorldUnitLevelSteps::PlayLevelUpEffect(IUnit& unit)
{
    // A client that draws nothing has no effects to play.
    if (IWorldEffects* effects = World::EffectsOf(unit.ThisEntity()->World()); effects != nullptr)
        effects->PlayUnitEffect(*unit.ThisEntity(), g_worldConst->unit.heroLevelUpEffect);
}
