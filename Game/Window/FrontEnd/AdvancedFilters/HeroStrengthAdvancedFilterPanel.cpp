/*
 * Finds a hero strength's label, which is one field of a larger table record rather than an entry
 * of a plain text table.
 */
#include "Game/Window/FrontEnd/AdvancedFilters/HeroStrengthAdvancedFilterPanel.h"

#include "Game/World/Const/HeroTypeData.h"
#include "Game/World/WorldConst.h"

const StringId* HeroStrengthAdvancedFilterPanel::ValueString(int32_t tableValue) const
{
    if (g_worldConst == nullptr)
        return nullptr;
    const HeroTypeData* data = TableEntry(g_worldConst->hero.strengthTypeDatas, tableValue, true);
    return data != nullptr ? &data->nameString : nullptr;
}
