// A hero attack damage kind (one of 3), from the heroes' attack damage texts. A value outside the table is reported.
#pragma once

#include "Game/Window/FrontEnd/AdvancedFilters/EnumeratedAdvancedFilterPanel.h"

class HeroAttackDamageAdvancedFilterPanel final : public EnumeratedAdvancedFilterPanel
{
public:
    explicit HeroAttackDamageAdvancedFilterPanel(int32_t value)
        : EnumeratedAdvancedFilterPanel("HeroAttackDamageAdvancedFilterPanel", value)
    {
    }

protected:
    const StringId* ValueString(int32_t tableValue) const override;
};
