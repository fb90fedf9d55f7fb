#include "Game/Entity/Unit/WorldUnitLevelSteps.h"

#include "Core/Utility/ReplaceableInstance.h"
#include "Game/Entity/Damage/PendingDamage.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/World.h"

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

void WorldUnitLevelSteps::ShowExperienceText(IUnit& unit, float points)
{
    unit.floatingText.ShowValue(MainViewFloatingTextType::ExperienceEarned, points);
}

// The effect joins with the unit's presentation.

void WorldUnitLevelSteps::PlayLevelUpEffect(IUnit&)
{
}
