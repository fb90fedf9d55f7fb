/*
 * Finds an attack damage kind's label among the hero constants, passing true so that a bad value
 * is reported.
 */
#include "Game/Window/FrontEnd/AdvancedFilters/HeroAttackDamageAdvancedFilterPanel.h"

#include "Game/World/WorldConst.h"

const StringId* HeroAttackDamageAdvancedFilterPanel::ValueString(int32_t tableValue) const
{
    return g_worldConst != nullptr ? TableEntry(g_worldConst->hero.attackDamageTypeStrings, tableValue, true) : nullptr;
}
