/*
 * Directs the surrender votes of both teams and holds the initial delay they share. Starting a
 * vote opens it on the team and records the starter's yes; later votes are added until the team's
 * own tick finds the vote decided. The team then calls back into OnTeamVoteFinished, which
 * announces the result and has the team close its vote. A successful team counts as lost only
 * after a delay, which GetWinningTeamIndex picks up by asking each team.
 */
#include "Game/World/Surrender/WorldSurrender.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/Utility/Output.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/Surrender/TeamSurrenderDef.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClientMatchChat.h"
#include "Game/WorldClient/WorldClientRoles.h"

WorldSurrender::WorldSurrender(World* world)
    : world(world)
{
    // Each team keeps a pointer to this object to reach the settings and to report a finished
    // vote, which is one reason the class must not be copied.
    for (int32_t teamIndex = 0; teamIndex < kTeamCount; ++teamIndex)
        teamSurrenders[teamIndex].Setup(world, this, teamIndex);
}

DEFINE_READ_WRITE_THROUGH_VISIT(WorldSurrender)

template <typename Io>
void WorldSurrender::Visit(Io& io)
{
    io.Float("initialVoteDisabledTime", initialVoteDisabledTime);
    io.Array("teamSurrenderCount", "teamSurrender", teamSurrenders);
}

void WorldSurrender::GetChecksum(int32_t& checksum) const
{
    // The parts are added as unsigned values because the sum may overflow, which is undefined for
    // int32_t.
    uint32_t sum = ComputeFletcher32(initialVoteDisabledTime);
    for (int32_t teamIndex = 0; teamIndex < kTeamCount; ++teamIndex)
    {
        int32_t team = 0;
        teamSurrenders[teamIndex].GetChecksum(team);
        sum += static_cast<uint32_t>(team);
    }
    checksum = static_cast<int32_t>(sum);
}

const TeamSurrenderDef* WorldSurrender::Settings() const
{
    const WorldScript* script = world->GetScript();
    return script != nullptr ? script->GetTeamSurrenderDef() : nullptr;
}

const WorldTeamSurrender* WorldSurrender::FindTeam(int32_t teamIndex) const
{
    return ASSERT_AS(teamSurrenders.IsIndexValid(teamIndex), "_teamSurrenders.IsIndexValid(teamIndex)")
               ? &teamSurrenders[teamIndex]
               : nullptr;
}

WorldTeamSurrender* WorldSurrender::FindTeam(int32_t teamIndex)
{
    return ASSERT_AS(teamSurrenders.IsIndexValid(teamIndex), "_teamSurrenders.IsIndexValid(teamIndex)")
               ? &teamSurrenders[teamIndex]
               : nullptr;
}

void WorldSurrender::OnNewGameStarted()
{
    ProfilerScope scope("WorldSurrender::OnNewGameStarted");
    const TeamSurrenderDef* settings = Settings();
    // Without settings the time keeps its earlier value, -1 after a Reset, and the teams below are
    // given that value.
    if (settings != nullptr)
        initialVoteDisabledTime = settings->initialSurrenderVoteDisableDuration;
    for (int32_t teamIndex = 0; teamIndex < kTeamCount; ++teamIndex)
    {
        WorldTeamSurrender& team = teamSurrenders[teamIndex];
        OUTPUT_PRINT("WorldTeamSurrender::OnNewGameStarted - initialVoteDelayTime: %f",
                     static_cast<double>(initialVoteDisabledTime));
        team.Reset();
        // Reset gives the team no time of its own; a team may vote once the initial delay is over.
        team.StartWaitingUntil(initialVoteDisabledTime);
    }
}

void WorldSurrender::Reset()
{
    // A reused world starts its next match as a new one does.
    initialVoteDisabledTime = -1.0f;
    for (int32_t teamIndex = 0; teamIndex < kTeamCount; ++teamIndex)
        teamSurrenders[teamIndex].Reset();
}

void WorldSurrender::Update()
{
    for (int32_t teamIndex = 0; teamIndex < kTeamCount; ++teamIndex)
    {
        // A team's Update reports an error when no vote is open, so idle teams are skipped.
        if (teamSurrenders[teamIndex].IsVoteActive())
            teamSurrenders[teamIndex].Update();
    }
}

bool WorldSurrender::IsVoteActive(int32_t teamIndex) const
{
    const WorldTeamSurrender* team = FindTeam(teamIndex);
    return team != nullptr && team->IsVoteActive();
}

bool WorldSurrender::CanTeamInitiateVote(int32_t teamIndex) const
{
    const WorldTeamSurrender* team = FindTeam(teamIndex);
    return team != nullptr && team->CanTeamInitiateVote();
}

bool WorldSurrender::HasPlayerVoted(int32_t teamIndex, int32_t playerIndexOnTeam) const
{
    const WorldTeamSurrender* team = FindTeam(teamIndex);
    return team != nullptr && team->HasPlayerVoted(playerIndexOnTeam);
}

float WorldSurrender::GetTimeRemainingPercentage(int32_t teamIndex) const
{
    const WorldTeamSurrender* team = FindTeam(teamIndex);
    return team != nullptr ? team->GetTimeRemainingPercentage() : 0.0f;
}

bool WorldSurrender::IsVoteAllowedByTime() const
{
    // The limit is inclusive: with a delay of 300 this turns true at 300.0. The team's own check
    // in CanTeamInitiateVote is strict and still refuses at that moment.
    return world->GetDebugWorldState().fastSurrender || initialVoteDisabledTime <= world->GetTimeSeconds();
}

void WorldSurrender::StartSurrenderVote(int32_t votingPlayerCount, int32_t playerIndexOnTeam, int32_t teamIndex)
{
    OUTPUT_PRINT("WorldSurrender::StartSurrenderVote - teamIndex: %d, playerIndexOnTeam: %d, votingPlayerCount: %d",
                 teamIndex, playerIndexOnTeam, votingPlayerCount);
    if (!ASSERT_AS(teamSurrenders.IsIndexValid(teamIndex) && playerIndexOnTeam != -1,
                   "_teamSurrenders.IsIndexValid(teamIndex) && playerIndexOnTeam != -1"))
        return;
    WorldTeamSurrender& team = teamSurrenders[teamIndex];
    // Asked here first so that a refused request ends quietly; StartVote would report it as a
    // failed assertion.
    if (!team.CanTeamInitiateVote())
        return;
    OUTPUT_PRINT("WorldSurrender::StartSurrenderVote - CanTeamInitiateVote: TRUE");
    // The vote must be open before the starter's yes is added: StartVote clears all slots, and
    // AddTeamMemberVote refuses a vote while none is open.
    team.StartVote(votingPlayerCount);
    team.AddTeamMemberVote(playerIndexOnTeam, true);
    if (world->GetWorldClient() != nullptr)
        world->GetWorldClient()->GetMatchChat().ShowSurrenderVoteStarted(teamIndex, playerIndexOnTeam);
}

void WorldSurrender::AddVote(int32_t teamIndex, int32_t playerIndexOnTeam, bool desiresSurrender)
{
    WorldTeamSurrender* team = FindTeam(teamIndex);
    // These cases are expected from late or repeated votes and are dropped without a report. The
    // test for -1 stands before HasPlayerVoted, which would report that index.
    if (team == nullptr || playerIndexOnTeam == -1 || !team->IsVoteActive() || team->HasPlayerVoted(playerIndexOnTeam))
        return;
    team->AddTeamMemberVote(playerIndexOnTeam, desiresSurrender);
}

void WorldSurrender::OnTeamVoteFinished(int32_t teamIndex)
{
    WorldTeamSurrender* team = FindTeam(teamIndex);
    if (team == nullptr)
        return;
    // The announcement has to come before the vote is closed, since closing empties the slots and
    // sets the voter count to 0, after which both counts would read 0.
    if (world->GetWorldClient() != nullptr)
    {
        world->GetWorldClient()->GetMatchChat().ShowSurrenderVoteFinished(
            teamIndex, team->DidVoteSucceed(), team->GetVoteCount(true), team->GetVoteCount(false));
    }
    team->OnSurrenderVoteFinished();
}

int32_t WorldSurrender::GetWinningTeamIndex() const
{
    int32_t standingCount = 0;
    int32_t standingTeamIndex = -1;
    for (int32_t teamIndex = 0; teamIndex < kTeamCount; ++teamIndex)
    {
        if (teamSurrenders[teamIndex].HasLostBySurrender())
            continue;
        ++standingCount;
        standingTeamIndex = teamIndex;
    }
    // If only team 0 has lost, one team is left standing and 1 is returned. With no loser the
    // count is 2 and with two losers it is 0, so both cases give -1.
    return standingCount == 1 ? standingTeamIndex : -1;
}
