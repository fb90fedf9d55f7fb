/*
 * Reads and writes the vote state panel's definition through one Visit, so both directions use the
 * same keys in the same order.
 */
#include "Game/Window/Hud/SurrenderVoteWindow/VoteStatePanelDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Window/Hud/SurrenderVoteWindow/SurrenderVoteWindowSlotsPanelDef.h"

VoteStatePanelDef::VoteStatePanelDef(SurrenderVoteWindowSlotsPanelDef& slotsPanel_)
    : slotsPanel(slotsPanel_)
{
}

DEFINE_READ_WRITE_THROUGH_VISIT(VoteStatePanelDef)

template <typename Io>
void VoteStatePanelDef::Visit(Io& io)
{
    VisitPanelKeys(io);
    io.Object("unansweredLayout", unansweredLayout);
    io.Object("answeredLayout", answeredLayout);
    // This is a reference into the slots panel, so reading fills the definition that panel draws
    // from, with no copy to keep in step.
    io.Object("slotsPanel", slotsPanel);
    io.Object("unansweredCountdownBarLayout", unansweredCountdownBarLayout);
    io.Object("unansweredCountdownBarRenderData", unansweredCountdownBarRenderData);
    io.Object("answeredCountdownBarLayout", answeredCountdownBarLayout);
    io.Object("answeredCountdownBarRenderData", answeredCountdownBarRenderData);
}
