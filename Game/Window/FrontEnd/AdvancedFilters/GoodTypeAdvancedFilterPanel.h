// A good type (one of 16), from the interface's good type texts. A value outside the table is no fault.
#pragma once

#include "Game/Window/FrontEnd/AdvancedFilters/EnumeratedAdvancedFilterPanel.h"

class GoodTypeAdvancedFilterPanel final : public EnumeratedAdvancedFilterPanel
{
public:
    explicit GoodTypeAdvancedFilterPanel(int32_t value)
        : EnumeratedAdvancedFilterPanel("GoodTypeAdvancedFilterPanel", value)
    {
    }

protected:
    const StringId* ValueString(int32_t tableValue) const override;
};
