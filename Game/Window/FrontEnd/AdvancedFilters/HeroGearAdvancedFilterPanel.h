// A gear filter trait (one of 6), from the interface's gear filter texts. A value outside the table is no fault.
#pragma once

#include "Game/Window/FrontEnd/AdvancedFilters/EnumeratedAdvancedFilterPanel.h"

class HeroGearAdvancedFilterPanel final : public EnumeratedAdvancedFilterPanel
{
public:
    explicit HeroGearAdvancedFilterPanel(int32_t value)
        : EnumeratedAdvancedFilterPanel("HeroGearAdvancedFilterPanel", value)
    {
    }

protected:
    const StringId* ValueString(int32_t tableValue) const override;
};
