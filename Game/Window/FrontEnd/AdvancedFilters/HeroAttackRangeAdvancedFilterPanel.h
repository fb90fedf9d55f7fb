// A hero attack range (one of 2), from the heroes' attack range texts. A value outside the table is reported.
#pragma once

#include "Game/Window/FrontEnd/AdvancedFilters/EnumeratedAdvancedFilterPanel.h"

class HeroAttackRangeAdvancedFilterPanel final : public EnumeratedAdvancedFilterPanel
{
public:
    explicit HeroAttackRangeAdvancedFilterPanel(int32_t value)
        : EnumeratedAdvancedFilterPanel("HeroAttackRangeAdvancedFilterPanel", value)
    {
    }

protected:
    const StringId* ValueString(int32_t tableValue) const override;
};
