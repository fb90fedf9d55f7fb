// A good rarity (one of 8), from the interface's rarity texts. A value outside the table is no fault.
#pragma once

#include "Game/Window/FrontEnd/AdvancedFilters/EnumeratedAdvancedFilterPanel.h"

class RarityAdvancedFilterPanel final : public EnumeratedAdvancedFilterPanel
{
public:
    explicit RarityAdvancedFilterPanel(int32_t value)
        : EnumeratedAdvancedFilterPanel("RarityAdvancedFilterPanel", value)
    {
    }

protected:
    const StringId* ValueString(int32_t tableValue) const override;
};
