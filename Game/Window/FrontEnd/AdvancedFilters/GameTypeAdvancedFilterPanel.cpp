/*
 * Finds a game type's label in the world constants; null, before they exist or outside the table,
 * gives an empty label.
 */
#include "Game/Window/FrontEnd/AdvancedFilters/GameTypeAdvancedFilterPanel.h"

#include "Game/World/WorldConst.h"

const StringId* GameTypeAdvancedFilterPanel::ValueString(int32_t tableValue) const
{
    return g_worldConst != nullptr ? TableEntry(g_worldConst->userInterface.gameTypeStrings, tableValue, false)
                                   : nullptr;
}
