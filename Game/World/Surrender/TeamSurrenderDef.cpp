#include "Game/World/Surrender/TeamSurrenderDef.h"

void TeamSurrenderDef::Read(Archive& archive)
{
    archive.ReadFloat("initialSurrenderVoteDisableDuration", initialSurrenderVoteDisableDuration);
    archive.ReadFloat("surrenderRevoteDisableDuration", surrenderRevoteDisableDuration);
    archive.ReadFloat("surrenderVoteDuration", surrenderVoteDuration);
    archive.ReadFloat("votePercentageNeededForSuccess", votePercentageNeededForSuccess);
    archive.ReadFloat("victoryAfterVoteSuccessDelay", victoryAfterVoteSuccessDelay);
}

void TeamSurrenderDef::Write(Archive& archive)
{
    archive.WriteFloat("initialSurrenderVoteDisableDuration", initialSurrenderVoteDisableDuration);
    archive.WriteFloat("surrenderRevoteDisableDuration", surrenderRevoteDisableDuration);
    archive.WriteFloat("surrenderVoteDuration", surrenderVoteDuration);
    archive.WriteFloat("votePercentageNeededForSuccess", votePercentageNeededForSuccess);
    archive.WriteFloat("victoryAfterVoteSuccessDelay", victoryAfterVoteSuccessDelay);
}
