// One team's surrender vote. A vote runs from its start while the team's counted players vote
// yes or no; it succeeds as soon as the yes share reaches the game mode's needed fraction, and
// fails when its time runs out or everybody voted without reaching it. A team whose vote
// succeeded loses the match after the mode's delay and never votes again; a team whose vote
// failed waits the mode's revote time. Every step is logged: a surrender is a disputed moment.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/FixedArray.h"
#include "Game/World/Surrender/TeamMemberSurrenderVote.h"

#include <cstdint>

class TeamSurrenderDef;
class World;
class WorldSurrender;

class WorldTeamSurrender : public Archivable, public Checksummable
{
public:
    static constexpr int32_t kMemberVoteCount = 5;

    // The team record knows its world, its owner and its team index from here on.
    void Setup(World* world, WorldSurrender* owner, int32_t teamIndex);

    // "validVotingPlayerCount", "nextVoteAllowedTime", "voteBeginTime", "voteSuccessTime",
    // "didVoteSucceed", "teamMemberVoteCount" (exactly 5) and five "teamMemberVotes".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void GetChecksum(int32_t& checksum) const override;

    // Every member to its reset value.
    void Reset();
    // At a new game: the team may start a vote only after this world time.
    void StartWaitingUntil(float time) { nextVoteAllowedTime = time; }
    // One tick of the running vote: evaluates it and ends it when it is decided.
    void Update();

    bool IsVoteActive() const;
    bool CanTeamInitiateVote() const;
    // Starts a vote among votingPlayerCount players; refused, reported, when the team may not vote.
    void StartVote(int32_t votingPlayerCount);
    bool HasPlayerVoted(int32_t playerIndexOnTeam) const;
    bool CanPlayerVote(int32_t playerIndexOnTeam) const;
    void AddTeamMemberVote(int32_t playerIndexOnTeam, bool desiresSurrender);
    // The counted votes of that kind; counted players who did not vote count as no.
    int32_t GetVoteCount(bool desiresSurrender) const;
    bool DidAllPlayersVote() const;
    // 1 to 0 over the vote's length; 1 without a running vote or a length.
    float GetTimeRemainingPercentage() const;
    // Decides didVoteSucceed from the yes share of the counted players.
    void EvaluateVote();
    // The vote ended: its success time, or the time the team may vote again.
    void OnSurrenderVoteFinished();
    // Ends the running vote; the outcome and the next allowed time stay.
    void ResetVotes();
    // The team lost by surrender: its vote succeeded and the delay after it has passed.
    bool HasLostBySurrender() const;

    int32_t GetValidVotingPlayerCount() const { return validVotingPlayerCount; }
    float GetNextVoteAllowedTime() const { return nextVoteAllowedTime; }
    float GetVoteBeginTime() const { return voteBeginTime; }
    float GetVoteSuccessTime() const { return voteSuccessTime; }
    bool DidVoteSucceed() const { return didVoteSucceed; }
    const TeamMemberSurrenderVote& MemberVote(int32_t i) const { return teamMemberVotes[i]; }

private:
    const TeamSurrenderDef* Settings() const;
    float Now() const;
    // The counted vote slots that exist: at most the five stored.
    int32_t CountedSlotCount() const;

    World* world = nullptr;
    WorldSurrender* owner = nullptr;
    int32_t teamIndex = -1;
    // Players allowed to vote in the running vote; slot i counts only while i is below it.
    int32_t validVotingPlayerCount = 0;
    // World time after which the team may start a vote.
    float nextVoteAllowedTime = -1.0f;
    // World time at which the running vote began; -1 without one.
    float voteBeginTime = -1.0f;
    float voteSuccessTime = -1.0f;
    bool didVoteSucceed = false;
    FixedArray<TeamMemberSurrenderVote, kMemberVoteCount> teamMemberVotes;

    template <typename Io>
    void Visit(Io& io);
};
