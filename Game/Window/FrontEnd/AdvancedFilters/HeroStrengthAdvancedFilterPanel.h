// A hero strength (one of 8): its name from the heroes' strength table. A value outside the table is reported.
#pragma once

#include "Game/Window/FrontEnd/AdvancedFilters/EnumeratedAdvancedFilterPanel.h"

class HeroStrengthAdvancedFilterPanel final : public EnumeratedAdvancedFilterPanel
{
public:
    explicit HeroStrengthAdvancedFilterPanel(int32_t value)
        : EnumeratedAdvancedFilterPanel("HeroStrengthAdvancedFilterPanel", value)
    {
    }

protected:
    const StringId* ValueString(int32_t tableValue) const override;
};
