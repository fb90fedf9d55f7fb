// A details panel's definition: the panel's keys, then its children's definitions
// ("identityPanel", "attributeSummaryPanel", "itemSummaryPanel"). The children own their
// definitions; this names them.
#pragma once

#include "Game/Window/Screen/ScreenPanelDef.h"

class HeroOverviewHeroDetailsPanelDef : public ScreenPanelDef
{
public:
    // Each definition outlives this.
    HeroOverviewHeroDetailsPanelDef(ScreenPanelDef& identityPanel_, ScreenPanelDef& attributeSummaryPanel_,
                                    ScreenPanelDef& itemSummaryPanel_)
        : identityPanel(identityPanel_)
        , attributeSummaryPanel(attributeSummaryPanel_)
        , itemSummaryPanel(itemSummaryPanel_)
    {
    }

    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        VisitPanelKeys(io);
        io.Object("identityPanel", identityPanel);
        io.Object("attributeSummaryPanel", attributeSummaryPanel);
        io.Object("itemSummaryPanel", itemSummaryPanel);
    }

private:
    ScreenPanelDef& identityPanel;
    ScreenPanelDef& attributeSummaryPanel;
    ScreenPanelDef& itemSummaryPanel;
};
