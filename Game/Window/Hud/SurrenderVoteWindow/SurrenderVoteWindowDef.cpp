/*
 * Lists the keys of the surrender vote window's definition once, in Visit, for both reading and
 * writing. The window's own values are members here, while the children's definitions are reached
 * by reference and filled in place.
 */
#include "Game/Window/Hud/SurrenderVoteWindow/SurrenderVoteWindowDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Window/Hud/SurrenderVoteWindow/VoteStatePanelDef.h"
#include "Game/Window/Screen/ScreenButtonDef.h"
#include "Game/Window/Screen/ScreenLabelDef.h"

// Only binds the references and reads nothing through them; the values arrive later, through Read.
SurrenderVoteWindowDef::SurrenderVoteWindowDef(ScreenLabelDef& titleLabel_, VoteStatePanelDef& voteStatePanel_,
                                               ScreenPanelDef& buttonsPanel_, ScreenButtonDef& acceptButton_,
                                               ScreenButtonDef& declineButton_)
    : titleLabel(titleLabel_)
    , voteStatePanel(voteStatePanel_)
    , buttonsPanel(buttonsPanel_)
    , acceptButton(acceptButton_)
    , declineButton(declineButton_)
{
}

// Supplies the Read and Write that the class declares, both going through the Visit below.
DEFINE_READ_WRITE_THROUGH_VISIT(SurrenderVoteWindowDef)

template <typename Io>
void SurrenderVoteWindowDef::Visit(Io& io)
{
    VisitPanelKeys(io);
    io.Int("bottomOffset", bottomOffset);
    io.Size("unansweredSize", unansweredSize);
    // The label is a key of the data and must keep this exact spelling, though the member's name
    // differs.
    io.Field("unasweredUnderlay", unansweredUnderlay);
    io.Size("answeredSize", answeredSize);
    io.Field("answeredUnderlay", answeredUnderlay);
    io.Object("titleLabel", titleLabel);
    io.Object("voteStatePanel", voteStatePanel);
    io.Object("buttonsPanel", buttonsPanel);
    io.Object("acceptButton", acceptButton);
    io.Object("declineButton", declineButton);
    io.Field("onIsVisibleSound", onIsVisibleSound);
}
