/*
 * Takes a team's surrender vote through its life on a two-team match: refusal before the first
 * delay, opening, counting, passing, failing or timing out, the wait that follows, the loss of the
 * match and the archiving of the records. The fixture installs a script that points to editable
 * settings and then starts a game, so the surrender state is set up from them. Tests steer time by
 * setting the tick. A vote added by AddVote is weighed when the world's tick next executes, so
 * outcomes are checked after RunTickAt.
 */
#include "Game/World/Surrender/WorldSurrender.h"

#include "Game/World/Surrender/TeamSurrenderDef.h"
#include "Game/World/World.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FakeWorldClient.h"
#include "Support/FakeWorldScript.h"
#include "Support/HighmoorMatch.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// A match on Highmoor whose game mode allows surrender after 60 s: a vote runs 30 s, needs 0.6 of
// the counted players, a failed team waits 120 s and a successful one loses 5 s later.
class WorldSurrenderTest : public HighmoorMatch
{
protected:
    WorldSurrenderTest()
    {
        settings.initialSurrenderVoteDisableDuration = 60.0f;
        settings.surrenderRevoteDisableDuration = 120.0f;
        settings.surrenderVoteDuration = 30.0f;
        settings.votePercentageNeededForSuccess = 0.6f;
        settings.victoryAfterVoteSuccessDelay = 5.0f;
        script = new FakeWorldScript();
        // The script gets the address, not a copy, so a test can change a setting in the middle of
        // a vote and the next tick works with the new value.
        script->teamSurrenderDef = &settings;
        world.ReplaceScript(script);
        // Has to follow ReplaceScript: the start of a game takes the initial delay of 60 s from
        // the script's settings.
        world.Surrender().OnNewGameStarted();
    }

    // Runs the world's tick at the given tick: its world time is a hundredth of it in seconds.
    void RunTickAt(int32_t tick)
    {
        // Setting the tick moves the clock and is enough for queries that compare times. A running
        // vote ends when the tick is executed.
        world.SetTick(tick);
        world.ExecuteTick();
    }

    // The result is dereferenced unchecked, so teamIndex must be 0 or 1.
    const WorldTeamSurrender& Team(int32_t teamIndex) { return *world.Surrender().FindTeam(teamIndex); }

    // A destructor's body runs before the members are destroyed, so the worlds are torn down while
    // client and settings still exist.
    ~WorldSurrenderTest() override { TeardownWorlds(); }

    FakeWorldClient client;
    TeamSurrenderDef settings;
    FakeWorldScript* script = nullptr;
};
} // namespace

TEST_F(WorldSurrenderTest, NoTeamVotesBeforeTheInitialDelay)
{
    WorldSurrender& surrender = world.Surrender();
    EXPECT_EQ(surrender.GetInitialVoteDisabledTime(), 60.0f);
    // Tick 6000 is 60.00 s, exactly the limit. IsVoteAllowedByTime accepts the limit itself, but
    // CanTeamInitiateVote wants a later time, so 6001 is the first tick at which a team can start.
    world.SetTick(6000);
    EXPECT_TRUE(surrender.IsVoteAllowedByTime());
    EXPECT_FALSE(surrender.CanTeamInitiateVote(0));
    OutputCapture capture;
    // A start that comes too early is refused without an assert and leaves no vote behind.
    surrender.StartSurrenderVote(4, 0, 0);
    EXPECT_FALSE(surrender.IsVoteActive(0));
    world.SetTick(6001);
    EXPECT_TRUE(surrender.CanTeamInitiateVote(1));
    // Without settings the mode has no surrender.
    script->teamSurrenderDef = nullptr;
    EXPECT_FALSE(surrender.CanTeamInitiateVote(1));
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(WorldSurrenderTest, ThreeYesVotesOfFourSucceedAtOnce)
{
    WorldSurrender& surrender = world.Surrender();
    world.SetTick(10000);
    OutputCapture capture;
    // The order here is count, player, team, while AddVote and HasPlayerVoted take the team first.
    // Starting a vote also casts the starter's yes, as the prints below show.
    surrender.StartSurrenderVote(4, 2, 0);
    EXPECT_EQ(
        capture.Prints(),
        Strings({"WorldSurrender::StartSurrenderVote - teamIndex: 0, playerIndexOnTeam: 2, votingPlayerCount: 4\n",
                 "WorldSurrender::StartSurrenderVote - CanTeamInitiateVote: TRUE\n",
                 "WorldTeamSurrender::StartVote - teamIndex: 0 with validVotingPlayerCount: 4\n",
                 "WorldTeamSurrender::StartVote - CanTeamInitiateVote: TRUE\n",
                 "WorldTeamSurrender::AddTeamMemberVote - Team: 0 Player: 2, desiresSurrender: TRUE\n",
                 "WorldTeamSurrender::AddTeamMemberVote - CanPlayerVote: TRUE\n",
                 "WorldTeamSurrender::AddTeamMemberVote - Vote Added to voteIndex: 0\n"}));
    EXPECT_TRUE(surrender.IsVoteActive(0));
    EXPECT_TRUE(surrender.HasPlayerVoted(0, 2));
    surrender.AddVote(0, 0, true);
    // Two yes of four are 0.5, short of the needed 0.6, and two players could still vote, so the
    // vote stays open.
    RunTickAt(10100);
    EXPECT_TRUE(surrender.IsVoteActive(0));
    // Three of four are 0.75, which is enough without waiting for the fourth player.
    surrender.AddVote(0, 3, true);
    RunTickAt(10200);
    EXPECT_FALSE(surrender.IsVoteActive(0));
    EXPECT_TRUE(Team(0).DidVoteSucceed());
    // The time is that of the tick that found the majority, 10200 / 100, not the 101 s at which
    // the last vote was added.
    EXPECT_EQ(Team(0).GetVoteSuccessTime(), 102.0f);
    EXPECT_FALSE(surrender.CanTeamInitiateVote(0));
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(WorldSurrenderTest, TwoYesAndTwoNoFailWhenTheFourthVoteArrives)
{
    WorldSurrender& surrender = world.Surrender();
    world.SetTick(10000);
    OutputCapture capture;
    surrender.StartSurrenderVote(4, 0, 1);
    surrender.AddVote(1, 1, true);
    surrender.AddVote(1, 2, false);
    // A second vote of the same player changes nothing.
    surrender.AddVote(1, 2, true);
    // Had the repeated vote counted, three yes of four would pass here with 0.75.
    RunTickAt(10100);
    EXPECT_TRUE(surrender.IsVoteActive(1));
    // Now all four have voted and the share stays at 0.5, so the vote fails without running out
    // its 30 s.
    surrender.AddVote(1, 3, false);
    RunTickAt(10200);
    EXPECT_FALSE(surrender.IsVoteActive(1));
    EXPECT_FALSE(Team(1).DidVoteSucceed());
    // Failed at 102 s, plus the wait of 120 s.
    EXPECT_EQ(Team(1).GetNextVoteAllowedTime(), 222.0f);
    // A failed vote clears the count and the stored votes, so the next one starts empty.
    EXPECT_EQ(Team(1).GetValidVotingPlayerCount(), 0);
    EXPECT_EQ(Team(1).MemberVote(0), TeamMemberSurrenderVote());
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(WorldSurrenderTest, AVoteTimesOutAndTheTeamRevotesAfterItsWait)
{
    WorldSurrender& surrender = world.Surrender();
    world.SetTick(10000);
    OutputCapture capture;
    surrender.StartSurrenderVote(4, 0, 0);
    // Begun at 100 s, the vote has used 15 of its 30 s.
    RunTickAt(11500);
    EXPECT_EQ(surrender.GetTimeRemainingPercentage(0), 0.5f);
    // At 129.99 s the vote still runs. It ends on reaching 130.00 s, not one tick later.
    RunTickAt(12999);
    EXPECT_TRUE(surrender.IsVoteActive(0));
    RunTickAt(13000);
    EXPECT_FALSE(surrender.IsVoteActive(0));
    EXPECT_EQ(Team(0).GetNextVoteAllowedTime(), 250.0f);
    // The wait must be exceeded, not just reached, as with the initial delay: 250.00 s is refused,
    // 250.01 s is accepted.
    world.SetTick(25000);
    EXPECT_FALSE(surrender.CanTeamInitiateVote(0));
    world.SetTick(25001);
    EXPECT_TRUE(surrender.CanTeamInitiateVote(0));
    surrender.StartSurrenderVote(4, 1, 0);
    EXPECT_TRUE(surrender.IsVoteActive(0));
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(WorldSurrenderTest, FastSurrenderVotesFromTheStartAndAgainAtOnce)
{
    WorldSurrender& surrender = world.Surrender();
    // The debug flag lifts both the initial delay of 60 s and the wait of 120 s, but not the rule
    // that a team has one vote at a time.
    world.GetDebugWorldState().fastSurrender = true;
    world.SetTick(0);
    EXPECT_TRUE(surrender.IsVoteAllowedByTime());
    OutputCapture capture;
    surrender.StartSurrenderVote(2, 0, 0);
    EXPECT_TRUE(surrender.IsVoteActive(0));
    EXPECT_FALSE(surrender.CanTeamInitiateVote(0));
    // One yes of two is 0.5 with everyone heard, so the next tick fails the vote.
    surrender.AddVote(0, 1, false);
    RunTickAt(1);
    EXPECT_FALSE(surrender.IsVoteActive(0));
    EXPECT_TRUE(surrender.CanTeamInitiateVote(0));
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}

TEST_F(WorldSurrenderTest, ATeamLosesExactlyWhenTheDelayHasPassed)
{
    WorldSurrender& surrender = world.Surrender();
    world.SetTick(10000);
    OutputCapture capture;
    // With one counted player the starter's own yes is the whole share, and the tick below passes
    // the vote at the time it began.
    surrender.StartSurrenderVote(1, 0, 1);
    EXPECT_EQ(surrender.GetWinningTeamIndex(), -1);
    RunTickAt(10000);
    EXPECT_EQ(Team(1).GetVoteSuccessTime(), 100.0f);
    // No tick is executed from here on: the winner follows from the clock alone. Passed at 100 s,
    // team 1 loses at 105.00 s, and the answer is then the other team, 0.
    world.SetTick(10499);
    EXPECT_EQ(surrender.GetWinningTeamIndex(), -1);
    world.SetTick(10500);
    EXPECT_EQ(surrender.GetWinningTeamIndex(), 0);
    world.SetTick(20000);
    EXPECT_EQ(surrender.GetWinningTeamIndex(), 0);
}

TEST_F(WorldSurrenderTest, OnlyFiveVotesAreStoredYetTheShareIsOverEveryCountedPlayer)
{
    settings.votePercentageNeededForSuccess = 0.9f;
    WorldSurrender& surrender = world.Surrender();
    world.SetTick(10000);
    OutputCapture capture;
    // The starter and players 1 to 4 fill the five vote slots of a team, though six players are
    // counted.
    surrender.StartSurrenderVote(6, 0, 0);
    for (int32_t player = 1; player < 5; ++player)
        surrender.AddVote(0, player, true);
    EXPECT_TRUE(capture.IsClean());
    surrender.AddVote(0, 5, true);
    EXPECT_EQ(capture.Asserts(), Strings({"foundValidVoteIndex"}));
    // Five yes of six is below 0.9, and the sixth never counts as voted: time decides.
    RunTickAt(10100);
    EXPECT_TRUE(surrender.IsVoteActive(0));
    EXPECT_EQ(capture.Asserts().back(), "_teamMemberVotes.IsIndexValid(i)");
    // Five of six are about 0.833, so lowering the bar to 0.8 passes the same votes on the next
    // tick.
    settings.votePercentageNeededForSuccess = 0.8f;
    RunTickAt(10200);
    EXPECT_TRUE(Team(0).DidVoteSucceed());
}

TEST_F(WorldSurrenderTest, AClientAnnouncesTheVoteAndCountsNonVotersAsNo)
{
    world.SetWorldClient(&client, nullptr);
    WorldSurrender& surrender = world.Surrender();
    world.SetTick(10000);
    OutputCapture capture;
    surrender.StartSurrenderVote(4, 3, 1);
    surrender.AddVote(1, 0, false);
    // At 130 s the vote times out, which brings the second line, the result, after the one that
    // announced the start.
    RunTickAt(13000);
    ASSERT_EQ(client.surrenderLines.size(), 2u);
    EXPECT_EQ(client.surrenderLines[0].teamIndex, 1);
    EXPECT_EQ(client.surrenderLines[0].playerIndexOnTeam, 3);
    EXPECT_FALSE(client.surrenderLines[1].didSucceed);
    EXPECT_EQ(client.surrenderLines[1].yesCount, 1);
    // One cast no plus the two players who never voted.
    EXPECT_EQ(client.surrenderLines[1].noCount, 3);
}

TEST_F(WorldSurrenderTest, MisuseIsReported)
{
    WorldSurrender& surrender = world.Surrender();
    world.SetTick(10000);
    OutputCapture capture;
    surrender.StartSurrenderVote(4, -1, 0);
    surrender.StartSurrenderVote(4, 0, 2);
    EXPECT_EQ(surrender.GetTimeRemainingPercentage(-1), 0.0f);
    // A valid index adds no assert, so the list below has one entry for each of the three calls
    // before this one.
    world.Surrender().FindTeam(0);
    EXPECT_EQ(capture.Asserts(), Strings({"_teamSurrenders.IsIndexValid(teamIndex) && playerIndexOnTeam != -1",
                                          "_teamSurrenders.IsIndexValid(teamIndex) && playerIndexOnTeam != -1",
                                          "_teamSurrenders.IsIndexValid(teamIndex)"}));
    EXPECT_FALSE(surrender.IsVoteActive(0));
}

TEST_F(WorldSurrenderTest, TheRecordsArchiveWithTheirExactCounts)
{
    WorldSurrender& surrender = world.Surrender();
    world.SetTick(10000);
    OutputCapture capture;
    surrender.StartSurrenderVote(4, 1, 1);
    surrender.AddVote(1, 2, false);
    // The text form with float bits lets the copy be compared exactly, by writing it again and by
    // its checksum.
    const std::string text = RoundTrip::Write(RoundTrip::Form::TextFloatBits, surrender);
    EXPECT_NE(text.find("teamSurrenderCount 2"), std::string::npos);
    EXPECT_NE(text.find("teamMemberVoteCount 5"), std::string::npos);
    WorldSurrender copy(&world);
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::TextFloatBits, text, copy);
    EXPECT_TRUE(result.IsClean());
    EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::TextFloatBits, copy), text);
    int32_t a = 0;
    int32_t b = 0;
    surrender.GetChecksum(a);
    copy.GetChecksum(b);
    EXPECT_EQ(a, b);
    // Team 1: 4 counted, two votes (1 yes, 2 no), begun at 100 s; never a sequence weight.
    const uint32_t team0 = ComputeFletcher32(60.0f) + 2u * ComputeFletcher32(-1.0f) - 5u;
    // An empty vote slot adds -1: five of them for team 0, three for team 1. The yes of player 1
    // adds 1 + 1, the no of player 2 adds 2 + 0. The sums are unsigned, so subtracting may wrap
    // without harm.
    const uint32_t team1 =
        4u + ComputeFletcher32(-1.0f) + ComputeFletcher32(100.0f) + ComputeFletcher32(-1.0f) + (1u + 1u) + 2u - 3u;
    EXPECT_EQ(static_cast<uint32_t>(a), ComputeFletcher32(60.0f) + team0 + team1);

    WorldTeamSurrender team;
    // The count of votes is fixed at five. A record that states four is reported as an error, and
    // the last slot keeps its default.
    const RoundTrip::ReadResult wrong =
        RoundTrip::Read(RoundTrip::Form::Text,
                        RoundTrip::Lines({"validVotingPlayerCount 0", "nextVoteAllowedTime 0", "voteBeginTime -1",
                                          "voteSuccessTime 0", "didVoteSucceed false", "teamMemberVoteCount 4"}),
                        team);
    EXPECT_EQ(wrong.errors, Strings({"teamMemberVoteCount does not have correct count. 4 specified but 5 required."}));
    EXPECT_EQ(team.MemberVote(4), TeamMemberSurrenderVote());
}
