// A group of filters' definition: the styled panel's keys, then "filterPanelSharedDef", the look
// every filter of the group shares.
#pragma once

#include "Game/Window/FrontEnd/AdvancedFilters/FilterPanelSharedDef.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

class AdvancedFiltersGroupPanelDef : public ScreenPanelDef
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitPanelKeys(io);
        io.Object("filterPanelSharedDef", filterPanelSharedDef);
    }

    FilterPanelSharedDef filterPanelSharedDef;
};
