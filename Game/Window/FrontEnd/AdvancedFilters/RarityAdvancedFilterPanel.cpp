/*
 * Finds a rarity's label in the world constants, with null standing for both missing constants and
 * a value outside the table.
 */
#include "Game/Window/FrontEnd/AdvancedFilters/RarityAdvancedFilterPanel.h"

#include "Game/World/WorldConst.h"

const StringId* RarityAdvancedFilterPanel::ValueString(int32_t tableValue) const
{
    return g_worldConst != nullptr ? TableEntry(g_worldConst->userInterface.goodRarityStrings, tableValue, false)
                                   : nullptr;
}
