/*
 * Finds a gear trait's label in the world constants; a null result, for whatever reason, becomes
 * an empty label in GetLabelText.
 */
#include "Game/Window/FrontEnd/AdvancedFilters/HeroGearAdvancedFilterPanel.h"

#include "Game/World/WorldConst.h"

const StringId* HeroGearAdvancedFilterPanel::ValueString(int32_t tableValue) const
{
    return g_worldConst != nullptr ? TableEntry(g_worldConst->userInterface.gearFilterTraitStrings, tableValue, false)
                                   : nullptr;
}
