/*
 * Finds a good type's label in the world constants, passing false so that a value outside the
 * table stays silent.
 */
#include "Game/Window/FrontEnd/AdvancedFilters/GoodTypeAdvancedFilterPanel.h"

#include "Game/World/WorldConst.h"

const StringId* GoodTypeAdvancedFilterPanel::ValueString(int32_t tableValue) const
{
    return g_worldConst != nullptr ? TableEntry(g_worldConst->userInterface.goodTypeStrings, tableValue, false)
                                   : nullptr;
}
