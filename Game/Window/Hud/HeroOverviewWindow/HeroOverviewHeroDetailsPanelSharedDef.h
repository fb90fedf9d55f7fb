// The look both details panels of the hero overview share ("heroDetailsPanelSharedDef"): the
// identity panel's, the attribute summary's and the item summary's, in this order.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Window/Hud/HeroOverviewWindow/HeroOverviewAttributeSummaryPanelSharedDef.h"
#include "Game/Window/Hud/HeroOverviewWindow/HeroOverviewIdentityPanelSharedDef.h"
#include "Game/Window/Hud/HeroOverviewWindow/HeroOverviewItemSummaryPanelSharedDef.h"

class HeroOverviewHeroDetailsPanelSharedDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("identityPanelSharedDef", identityPanelSharedDef);
        io.Object("attributeSummaryPanelSharedDef", attributeSummaryPanelSharedDef);
        io.Object("itemSummaryPanelSharedDef", itemSummaryPanelSharedDef);
    }

    HeroOverviewIdentityPanelSharedDef identityPanelSharedDef;
    HeroOverviewAttributeSummaryPanelSharedDef attributeSummaryPanelSharedDef;
    HeroOverviewItemSummaryPanelSharedDef itemSummaryPanelSharedDef;
};
