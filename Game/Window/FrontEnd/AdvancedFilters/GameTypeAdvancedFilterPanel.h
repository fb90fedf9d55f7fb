// A game type (one of 3), from the interface's game type texts. A value outside the table is no fault.
#pragma once

#include "Game/Window/FrontEnd/AdvancedFilters/EnumeratedAdvancedFilterPanel.h"

class GameTypeAdvancedFilterPanel final : public EnumeratedAdvancedFilterPanel
{
public:
    explicit GameTypeAdvancedFilterPanel(int32_t value)
        : EnumeratedAdvancedFilterPanel("GameTypeAdvancedFilterPanel", value)
    {
    }

protected:
    const StringId* ValueString(int32_t tableValue) const override;
};
