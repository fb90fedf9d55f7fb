// The surrender settings of a game mode, read with its script's definition: when a team may vote
// first and again, how long a vote runs, the share of yes votes it needs and how long after a
// successful vote the match ends. All times in seconds.
#pragma once

#include "Core/Archive/Archive.h"

class TeamSurrenderDef : public Archivable
{
public:
    // The five keys in the order of the members.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // No vote before this world time.
    float initialSurrenderVoteDisableDuration = 0.0f;
    // How long a team waits after a failed vote.
    float surrenderRevoteDisableDuration = 0.0f;
    float surrenderVoteDuration = 0.0f;
    // 0 to 1: the share of yes votes among the counted voters needed to succeed.
    float votePercentageNeededForSuccess = 0.0f;
    float victoryAfterVoteSuccessDelay = 0.0f;

private:
    template <typename Io>
    void Visit(Io& io);
};
