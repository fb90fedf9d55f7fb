#include "Game/Entity/Unit/ComponentUnitLevelSteps.h"

namespace
{
ComponentUnitLevelSteps g_componentUnitLevelSteps;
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

// The heal and the hit points join with the unit's damage.
void ComponentUnitLevelSteps::Heal(IUnit&, float)
{
}

void ComponentUnitLevelSteps::RestoreHitPoints(IUnit&)
{
}

// The resources and the abilities' first state join with the unit's abilities.
void ComponentUnitLevelSteps::RaiseResources(IUnit&, int32_t)
{
}

void ComponentUnitLevelSteps::ResetAbilities(IUnit&)
{
}

void ComponentUnitLevelSteps::RefreshAbilities(IUnit&)
{
}

// The buffs hear of levels as they join.
void ComponentUnitLevelSteps::TellBuffsOfLevel(IUnit&)
{
}

// The statistic joins with the world's statistics, the glyphs with the player's items.
void ComponentUnitLevelSteps::SetAvatarLevel(Entity&, int32_t)
{
}

void ComponentUnitLevelSteps::ForgetGlyphs(Entity&)
{
}

// The floating text and the effect join with the unit's presentation.
void ComponentUnitLevelSteps::ShowExperienceText(IUnit&, float)
{
}

void ComponentUnitLevelSteps::PlayLevelUpEffect(IUnit&)
{
}
