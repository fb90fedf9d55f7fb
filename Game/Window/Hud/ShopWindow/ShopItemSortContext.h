// How one rebuild of the shop's catalogue orders its items: by the value of the selected trait
// ("trait", -1 for none) and the tier only while no search text is typed ("useTraitAndTier"),
// and the whole order turned round by the sort toggle ("reversed").
#pragma once

#include <cstdint>

struct ShopItemSortContext
{
    int32_t trait = -1;
    bool useTraitAndTier = true;
    bool reversed = false;
};
