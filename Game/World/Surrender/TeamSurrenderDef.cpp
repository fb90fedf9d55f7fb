/*
 * Archives the five surrender settings by name through one visitor for both directions. Values are
 * taken as they come, so the vote's timer checks for a positive duration itself.
 */
#include "Game/World/Surrender/TeamSurrenderDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(TeamSurrenderDef)

template <typename Io>
void TeamSurrenderDef::Visit(Io& io)
{
    io.Float("initialSurrenderVoteDisableDuration", initialSurrenderVoteDisableDuration);
    io.Float("surrenderRevoteDisableDuration", surrenderRevoteDisableDuration);
    io.Float("surrenderVoteDuration", surrenderVoteDuration);
    io.Float("votePercentageNeededForSuccess", votePercentageNeededForSuccess);
    io.Float("victoryAfterVoteSuccessDelay", victoryAfterVoteSuccessDelay);
}
