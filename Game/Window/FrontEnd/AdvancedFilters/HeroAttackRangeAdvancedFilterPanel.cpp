/*
 * Finds an attack range's label among the hero constants; missing constants give null unreported,
 * unlike a bad value.
 */
#include "Game/Window/FrontEnd/AdvancedFilters/HeroAttackRangeAdvancedFilterPanel.h"

#include "Game/World/WorldConst.h"

const StringId* HeroAttackRangeAdvancedFilterPanel::ValueString(int32_t tableValue) const
{
    return g_worldConst != nullptr ? TableEntry(g_worldConst->hero.attackRangeTypeStrings, tableValue, true) : nullptr;
}
