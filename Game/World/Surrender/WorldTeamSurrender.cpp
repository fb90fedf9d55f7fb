/*
 * Runs the surrender vote of one team, driven by stored world times and a fixed set of vote slots.
 * StartVote opens the vote, AddTeamMemberVote fills the slots, and Update weighs them each tick
 * until the vote succeeds, everyone has voted or the time is up. The owner is then told and calls
 * OnSurrenderVoteFinished, which stamps the success or sets the wait for the next vote and empties
 * the slots. The result outlives the vote, because HasLostBySurrender needs it until the victory
 * delay has passed.
 */
#include "Game/World/Surrender/WorldTeamSurrender.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/Surrender/TeamSurrenderDef.h"
#include "Game/World/Surrender/WorldSurrender.h"
#include "Game/World/World.h"

namespace
{
const char* TrueFalse(bool value)
{
    return value ? "TRUE" : "FALSE";
}
} // namespace

// These links are neither archived nor cleared by Reset, so one call lasts for the object's life.
// It must come before anything that asks for the time, as Now uses world without a null test.
void WorldTeamSurrender::Setup(World* ownerWorld, WorldSurrender* ownerSurrender, int32_t index)
{
    world = ownerWorld;
    owner = ownerSurrender;
    teamIndex = index;
}

DEFINE_READ_WRITE_THROUGH_VISIT(WorldTeamSurrender)

template <typename Io>
void WorldTeamSurrender::Visit(Io& io)
{
    io.Int("validVotingPlayerCount", validVotingPlayerCount);
    io.Float("nextVoteAllowedTime", nextVoteAllowedTime);
    io.Float("voteBeginTime", voteBeginTime);
    io.Float("voteSuccessTime", voteSuccessTime);
    io.Bool("didVoteSucceed", didVoteSucceed);
    io.Array("teamMemberVoteCount", "teamMemberVotes", teamMemberVotes);
    // Every tick of a vote weighs its votes over its voting players and its time from its start: a
    // vote without voters, or begun after the state's own time, would fault each of them.
    if (!io.IsReading() || io.archive.HasFailed())
        return;
    // A count of 0 is normal while no vote is open (voteBeginTime -1) but refused with a
    // voteBeginTime of 12, where EvaluateVote would have no voters to divide by. A negative count
    // is refused in either case.
    if (validVotingPlayerCount < 0 || (IsVoteActive() && validVotingPlayerCount == 0))
    {
        io.archive.ReportErrorFormat("validVotingPlayerCount %d is refused%s", validVotingPlayerCount,
                                     IsVoteActive() ? " for an active vote" : "");
        io.archive.MarkFailed();
    }
    else if (IsVoteActive() && world != nullptr && voteBeginTime > Now())
    {
        io.archive.ReportErrorFormat("voteBeginTime %f is after the state's time %f",
                                     static_cast<double>(voteBeginTime), static_cast<double>(Now()));
        io.archive.MarkFailed();
    }
}

void WorldTeamSurrender::GetChecksum(int32_t& checksum) const
{
    uint32_t sum = static_cast<uint32_t>(validVotingPlayerCount) + ComputeFletcher32(nextVoteAllowedTime) +
                   ComputeFletcher32(voteBeginTime) + ComputeFletcher32(voteSuccessTime) + (didVoteSucceed ? 1u : 0u);
    // The member votes are summed as they are, without the weights of a sequence.
    for (int32_t i = 0; i < kMemberVoteCount; ++i)
    {
        int32_t vote = 0;
        teamMemberVotes[i].GetChecksum(vote);
        sum += static_cast<uint32_t>(vote);
    }
    checksum = static_cast<int32_t>(sum);
}

// Clears the outcome and the waiting time as well as the votes; ResetVotes is the narrower form
// for closing a vote whose outcome must remain.
void WorldTeamSurrender::Reset()
{
    validVotingPlayerCount = 0;
    nextVoteAllowedTime = -1.0f;
    voteBeginTime = -1.0f;
    voteSuccessTime = -1.0f;
    didVoteSucceed = false;
    for (int32_t i = 0; i < kMemberVoteCount; ++i)
        teamMemberVotes[i] = TeamMemberSurrenderVote();
}

const TeamSurrenderDef* WorldTeamSurrender::Settings() const
{
    return owner != nullptr ? owner->Settings() : nullptr;
}

float WorldTeamSurrender::Now() const
{
    return world->GetTimeSeconds();
}

int32_t WorldTeamSurrender::CountedSlotCount() const
{
    // Keeps the loops inside the slots whatever count a command brought: with five slots, a count
    // of 3 gives 3 and a count of 8 gives 5.
    return validVotingPlayerCount < kMemberVoteCount ? validVotingPlayerCount : kMemberVoteCount;
}

bool WorldTeamSurrender::IsVoteActive() const
{
    // A vote begun at world time 0 runs as well: only the reset value -1 means none.
    return voteBeginTime >= 0.0f;
}

bool WorldTeamSurrender::CanTeamInitiateVote() const
{
    // A successful vote bars the team from another until Reset clears the flag, and a mode without
    // surrender settings never allows one.
    if (didVoteSucceed || world->GetGameOver().IsGameOver() || Settings() == nullptr)
        return false;
    // The comparison is strict: a team waiting until 300 is still refused at 300.0 and accepted on
    // the first later tick.
    if (!world->GetDebugWorldState().fastSurrender)
        return nextVoteAllowedTime < Now();
    return !IsVoteActive();
}

void WorldTeamSurrender::StartVote(int32_t votingPlayerCount)
{
    OUTPUT_PRINT("WorldTeamSurrender::StartVote - teamIndex: %d with validVotingPlayerCount: %d", teamIndex,
                 votingPlayerCount);
    if (!ASSERT_AS(CanTeamInitiateVote(), "CanTeamInitiateVote()"))
    {
        OUTPUT_PRINT("WorldTeamSurrender::StartVote - CanTeamInitiateVote: FALSE");
        return;
    }
    OUTPUT_PRINT("WorldTeamSurrender::StartVote - CanTeamInitiateVote: TRUE");
    // Reset must come before the two assignments, as it would wipe the new count and begin time.
    // It also drops the votes and outcome of an earlier vote.
    Reset();
    validVotingPlayerCount = votingPlayerCount;
    voteBeginTime = Now();
}

bool WorldTeamSurrender::HasPlayerVoted(int32_t playerIndexOnTeam) const
{
    // Empty slots hold -1, so looking for that index would find one of them and claim that the
    // player had voted.
    if (!ASSERT_AS(playerIndexOnTeam != -1, "playerIndexOnTeam != -1"))
        return false;
    for (int32_t i = 0; i < CountedSlotCount(); ++i)
    {
        if (teamMemberVotes[i].playerIndexOnTeam == playerIndexOnTeam)
            return true;
    }
    return false;
}

bool WorldTeamSurrender::CanPlayerVote(int32_t playerIndexOnTeam) const
{
    return playerIndexOnTeam != -1 && IsVoteActive() && !HasPlayerVoted(playerIndexOnTeam);
}

void WorldTeamSurrender::AddTeamMemberVote(int32_t playerIndexOnTeam, bool desiresSurrender)
{
    OUTPUT_PRINT("WorldTeamSurrender::AddTeamMemberVote - Team: %d Player: %d, desiresSurrender: %s", teamIndex,
                 playerIndexOnTeam, TrueFalse(desiresSurrender));
    if (!ASSERT_AS(CanPlayerVote(playerIndexOnTeam), "CanPlayerVote(playerIndexOnTeam)"))
    {
        OUTPUT_PRINT("WorldTeamSurrender::AddTeamMemberVote - CanPlayerVote: FALSE");
        return;
    }
    OUTPUT_PRINT("WorldTeamSurrender::AddTeamMemberVote - CanPlayerVote: TRUE");
    bool foundValidVoteIndex = false;
    for (int32_t i = 0; i < kMemberVoteCount && !foundValidVoteIndex; ++i)
    {
        TeamMemberSurrenderVote& vote = teamMemberVotes[i];
        ASSERT_AS(vote.playerIndexOnTeam != playerIndexOnTeam, "voteStatus->_playerIndexOnTeam != playerIndexOnTeam");
        // The vote goes into the first empty slot among the counted ones: with 3 voters and slot 0
        // taken, it lands in slot 1. Slots from validVotingPlayerCount on stay empty, because the
        // counting methods do not look at them.
        if (i >= validVotingPlayerCount || vote.playerIndexOnTeam != -1)
            continue;
        vote.playerIndexOnTeam = playerIndexOnTeam;
        vote.desiresSurrender = desiresSurrender;
        OUTPUT_PRINT("WorldTeamSurrender::AddTeamMemberVote - Vote Added to voteIndex: %d", i);
        foundValidVoteIndex = true;
    }
    // Fails when all counted slots are taken; the vote is then not stored.
    ASSERT(foundValidVoteIndex);
}

int32_t WorldTeamSurrender::GetVoteCount(bool desiresSurrender) const
{
    OUTPUT_PRINT("WorldTeamSurrender::GetVoteCount - desiresSurrender: %s", TrueFalse(desiresSurrender));
    int32_t voteCount = 0;
    for (int32_t i = 0; i < CountedSlotCount(); ++i)
    {
        // An empty slot holds desiresSurrender false, so the count for false includes players who
        // have not voted: 5 voters with 3 yes and 1 no give 2.
        if (teamMemberVotes[i].desiresSurrender != desiresSurrender)
            continue;
        OUTPUT_PRINT("WorldTeamSurrender::GetVoteCount - memberVote: %d matches", i);
        ++voteCount;
    }
    OUTPUT_PRINT("WorldTeamSurrender::GetVoteCount - voteCount: %d", voteCount);
    return voteCount;
}

bool WorldTeamSurrender::DidAllPlayersVote() const
{
    int32_t votedCount = 0;
    for (int32_t i = 0; i < CountedSlotCount(); ++i)
    {
        if (teamMemberVotes[i].playerIndexOnTeam != -1)
            ++votedCount;
    }
    // Compared with the full count, not the slots: for 8 voters at most five votes are stored, so
    // this stays false and the vote ends by success or by time.
    return votedCount == validVotingPlayerCount;
}

float WorldTeamSurrender::GetTimeRemainingPercentage() const
{
    const TeamSurrenderDef* settings = Settings();
    // A result of 1 means that time does not end the vote. The negated comparison also catches a
    // NaN duration, and it keeps 0 out of the division below.
    if (settings == nullptr || !IsVoteActive() || !(settings->surrenderVoteDuration > 0.0f))
        return 1.0f;
    const float voteTimeElapsed = Now() - voteBeginTime;
    if (!ASSERT_AS(voteTimeElapsed >= 0.0f, "voteTimeElapsed >= 0.f"))
        return 1.0f;
    if (voteTimeElapsed > settings->surrenderVoteDuration)
        return 0.0f;
    // With a duration of 60, 15 seconds elapsed leave 0.75, and exactly 60 leave 0, which is
    // enough for Update to end the vote.
    const float remaining = 1.0f - voteTimeElapsed / settings->surrenderVoteDuration;
    return remaining > 0.0f ? remaining : 0.0f;
}

void WorldTeamSurrender::EvaluateVote()
{
    didVoteSucceed = false;
    if (validVotingPlayerCount <= 0)
    {
        ASSERT(false);
        return;
    }
    // Only five votes are stored; the share is still taken over every counted player. The count
    // comes with a command, so the slots beyond are reported once, not walked one by one.
    ASSERT_AS(teamMemberVotes.IsIndexValid(validVotingPlayerCount - 1), "_teamMemberVotes.IsIndexValid(i)");
    int32_t yesCount = 0;
    for (int32_t i = 0; i < CountedSlotCount(); ++i)
    {
        const TeamMemberSurrenderVote& vote = teamMemberVotes[i];
        if (vote.playerIndexOnTeam != -1 && vote.desiresSurrender)
            ++yesCount;
    }
    const TeamSurrenderDef* settings = Settings();
    if (settings != nullptr)
    {
        // The limit is inclusive and missing votes weigh against surrender: with 4 voters and a
        // needed share of 0.5, 2 yes votes succeed at once, even if the other two have not voted.
        didVoteSucceed = settings->votePercentageNeededForSuccess <=
                         static_cast<float>(yesCount) / static_cast<float>(validVotingPlayerCount);
    }
}

void WorldTeamSurrender::Update()
{
    if (!ASSERT(IsVoteActive()))
        return;
    // Weighed on each tick, so the vote succeeds as soon as enough yes votes are in.
    if (!didVoteSucceed)
        EvaluateVote();
    const float timeRemainingPercentage = GetTimeRemainingPercentage();
    const bool didAllPlayersVote = DidAllPlayersVote();
    // A vote that can no longer reach its share still runs until everyone has voted or the time is
    // up.
    if (!didVoteSucceed && !didAllPlayersVote && timeRemainingPercentage > 0.0f)
        return;
    OUTPUT_PRINT("WorldTeamSurrender::Update - didVoteSucceed: %s didAllPlayersVote: %s timeRemainingPercentage: %f",
                 TrueFalse(didVoteSucceed), TrueFalse(didAllPlayersVote), static_cast<double>(timeRemainingPercentage));
    // The owner calls back into OnSurrenderVoteFinished before this returns, so the slots and the
    // begin time are already cleared afterwards.
    owner->OnTeamVoteFinished(teamIndex);
}

void WorldTeamSurrender::OnSurrenderVoteFinished()
{
    OUTPUT_PRINT("WorldTeamSurrender::OnSurrenderVoteFinished");
    if (didVoteSucceed)
    {
        // Starts the victory delay that HasLostBySurrender measures.
        voteSuccessTime = Now();
        OUTPUT_PRINT("WorldTeamSurrender::OnSurrenderVoteFinished - _didVoteSucceed: TRUE _voteSuccessTime: %f",
                     static_cast<double>(voteSuccessTime));
    }
    else
    {
        OUTPUT_PRINT("WorldTeamSurrender::OnSurrenderVoteFinished - _didVoteSucceed: FALSE");
        const TeamSurrenderDef* settings = Settings();
        if (settings != nullptr)
        {
            // A vote failed at 600 with a wait of 180 gives 780, and the team may start again
            // after that time. Without settings the earlier time stays.
            nextVoteAllowedTime = Now() + settings->surrenderRevoteDisableDuration;
            OUTPUT_PRINT("WorldTeamSurrender::OnSurrenderVoteFinished - _nextVoteAllowedTime set to %f",
                         static_cast<double>(nextVoteAllowedTime));
        }
    }
    ResetVotes();
}

// Leaves didVoteSucceed, voteSuccessTime and nextVoteAllowedTime alone, since they decide the loss
// or the next vote after this one has closed.
void WorldTeamSurrender::ResetVotes()
{
    OUTPUT_PRINT("WorldTeamSurrender::ResetVotes");
    voteBeginTime = -1.0f;
    validVotingPlayerCount = 0;
    for (int32_t i = 0; i < kMemberVoteCount; ++i)
        teamMemberVotes[i] = TeamMemberSurrenderVote();
}

bool WorldTeamSurrender::HasLostBySurrender() const
{
    const TeamSurrenderDef* settings = Settings();
    const float delay = settings != nullptr ? settings->victoryAfterVoteSuccessDelay : 0.0f;
    // A success at 900 with a delay of 5 counts as a loss from 905 on. The test against -1 covers
    // the span between EvaluateVote setting the flag and the time being stamped; without it, -1 +
    // 5 would lie in the past and the team would lose at once.
    return didVoteSucceed && voteSuccessTime != -1.0f && voteSuccessTime + delay <= Now();
}
