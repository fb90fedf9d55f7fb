#include "Game/Entity/Unit/WorldUnitLevelSteps.h"

#include "Game/Entity/Damage/PendingDamage.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/World.h"

namespace
{
WorldUnitLevelSteps g_componentUnitLevelSteps;
UnitLevelSteps* g_unitLevelSteps = &g_componentUnitLevelSteps;
} // namespace

UnitLevelSteps& GetUnitLevelSteps()
{
    return *g_unitLevelSteps;
}

void SetUnitLevelSteps(UnitLevelSteps* steps)
{
    g_unitLevelSteps = steps != nullptr ? steps : &g_componentUnitLevelSteps;
}

void WorldUnitLevelSteps::Heal(IUnit& unit, float amount)
{
    PendingDamage heal;
    heal.SetHeal(*unit.ThisEntity()->World(), amount, HealContext::LevelUp, false, false);
    unit.damage.AddPendingHeal(heal);
}

void WorldUnitLevelSteps::RestoreHitPoints(IUnit& unit)
{
    unit.damage.SetCurrentHitPoints(unit.damage.MaxHitPoints(), true);
}

void WorldUnitLevelSteps::RaiseResources(IUnit& unit, int32_t gainedLevels)
{
    unit.abilities.RaiseResourcePoints(gainedLevels);
}

// The abilities' first state (their learned levels) joins with the ability levels.
void WorldUnitLevelSteps::ResetAbilities(IUnit&)
{
}

void WorldUnitLevelSteps::RefreshAbilities(IUnit&)
{
}

void WorldUnitLevelSteps::TellBuffsOfLevel(IUnit& unit)
{
    unit.buffs.TriggerCurrentSpawnerLevelUp();
}

void WorldUnitLevelSteps::SetAvatarLevel(Entity& player, int32_t avatarLevel)
{
    if (player.World() != nullptr && player.IPlayer() != nullptr)
        player.World()->Statistics().SetPlayerValue(WorldStatisticType::AvatarLevel, player.IPlayer()->playerIndex,
                                                    static_cast<float>(avatarLevel));
}

// The glyphs join with the player's items.

void WorldUnitLevelSteps::ForgetGlyphs(Entity&)
{
}

// The floating text and the effect join with the unit's presentation.
void WorldUnitLevelSteps::ShowExperienceText(IUnit&, float)
{
}

void WorldUnitLevelSteps::PlayLevelUpEffect(IUnit&)
{
}
