/*
 * Casts surrender votes in a small staged match and checks the three steps a vote goes through:
 * the client deciding whether to send it, the host filling in the voter count, and the world
 * executing it. The fixture gives the world its own surrender settings, and the tests set the tick
 * to fall before or after the waiting time. Executed votes change the world's WorldSurrender,
 * which the client test also consults, so the order of votes decides later answers. Reports are
 * read from an OutputCapture that must exist while the vote runs.
 */
#include "Game/Command/Type/SurrenderVoteCommand.h"

#include "Game/Entity/Player/IPlayer.h"
#include "Game/World/Surrender/TeamSurrenderDef.h"
#include "Game/World/Surrender/WorldSurrender.h"
#include "Game/World/World.h"
#include "Support/FakeWorldClient.h"
#include "Support/FakeWorldScript.h"
#include "Support/FakeWorldServer.h"
#include "Support/HeroPlayers.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Two players of team 0 at seats 3 and 5 and one of team 1 at seat 4, in a mode that allows
// surrender after 60 s.
class SurrenderVoteCommandTest : public HighmoorMatch
{
protected:
    SurrenderVoteCommandTest()
        : first(AddHeroPlayer(world, 3, 0))
        , second(AddHeroPlayer(world, 5, 0))
    {
        settings.initialSurrenderVoteDisableDuration = 60.0f;
        settings.surrenderRevoteDisableDuration = 120.0f;
        settings.surrenderVoteDuration = 30.0f;
        // With two voters a single yes is 1 of 2, or 0.5, which is below 0.6. One yes therefore
        // leaves the vote open, and a yes followed by a no makes it fail.
        settings.votePercentageNeededForSuccess = 0.6f;
        settings.victoryAfterVoteSuccessDelay = 5.0f;
        auto* script = new FakeWorldScript();
        // The script holds the address of the fixture's settings, so they have to stay in place
        // while the world uses the script.
        script->teamSurrenderDef = &settings;
        world.ReplaceScript(script);
        // Comes after ReplaceScript, so the new game starts with the surrender settings above
        // already reachable.
        world.Surrender().OnNewGameStarted();
    }

    // The vote of the player, sent from the seat, with the count the host filled in.
    void Vote(const Entity* player, int32_t seat, bool desiresSurrender, int32_t votingPlayerCount = 2)
    {
        // The player id and the sending seat are passed separately, which lets a test send a vote
        // from a seat that does not belong to the named player.
        SurrenderVoteCommand command;
        command.playerId.id = player->GetId();
        command.desiresSurrender = desiresSurrender;
        command.votingPlayerCount = votingPlayerCount;
        world.ExecuteCommand(command, seat);
    }

    // HasPlayerVoted takes the index within the team, while ExecuteCommand takes the seat, so
    // seats 3 and 5 cannot be used for both.
    static int32_t OnTeam(const Entity* player) { return player->IPlayer()->playerIndexOnTeam; }

    TeamSurrenderDef settings;
    Entity* first;
    Entity* second;
};
} // namespace

TEST_F(SurrenderVoteCommandTest, AYesStartsTheVoteAndTheTeamsNextVotesJoinIt)
{
    world.SetTick(10000);
    {
        OutputCapture capture;
        Vote(first, 3, true);
        // Stops the test here if lines are missing, because the checks below index the first
        // three.
        ASSERT_GE(capture.Prints().size(), 3u);
        EXPECT_EQ(capture.Prints()[0],
                  "SurrenderVoteCommand::Execute - playerIndex: 3 , desiresSurrender: true , votingPlayerCount:2\n");
        EXPECT_EQ(capture.Prints()[1], "SurrenderVoteCommand::Execute - teamIndex: 0 playerIndexOnTeam: " +
                                           std::to_string(OnTeam(first)) + "\n");
        EXPECT_EQ(capture.Prints()[2], "SurrenderVoteCommand::Execute - CanTeamInitiateSurrenderVote: TRUE\n");
    }
    WorldSurrender& surrender = world.Surrender();
    EXPECT_TRUE(surrender.IsVoteActive(0));
    EXPECT_TRUE(surrender.HasPlayerVoted(0, OnTeam(first)));
    EXPECT_FALSE(surrender.HasPlayerVoted(0, OnTeam(second)));

    // A fresh capture, so index 2 below counts from the second vote's own lines.
    OutputCapture capture;
    Vote(second, 5, false);
    // The third line shows which path was taken: with a vote already running, the command joins it
    // and does not ask whether the team may start one. A no counts as having voted too.
    EXPECT_EQ(capture.Prints()[2], "SurrenderVoteCommand::Execute - IsVoteActive: TRUE\n");
    EXPECT_TRUE(surrender.HasPlayerVoted(0, OnTeam(second)));
}

TEST_F(SurrenderVoteCommandTest, VotesThatCannotCountChangeNothing)
{
    struct Case
    {
        const char* name;
        int32_t tick;
        int32_t seat;
        bool desiresSurrender;
        int32_t votingPlayerCount;
        Strings asserts;
        bool isFailedLine;
    };
    // All cases share one world. That works because no case may start a vote, so each begins with
    // the same surrender state and just its own tick.
    const Case cases[] = {
        {"a team without connected players", 10000, 3, true, 0, {}, false},
        {"before surrender is allowed", 100, 3, true, 2, {}, true},
        {"a no without an active vote", 10000, 3, false, 2, {}, true},
        {"another seat naming the player", 10000, 4, true, 2, {"player != NULL"}, false},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        world.SetTick(each.tick);
        OutputCapture capture;
        // The vote names the player of seat 3 in every case, so the case with seat 4 is a mismatch
        // between sender and player.
        Vote(first, each.seat, each.desiresSurrender, each.votingPlayerCount);
        EXPECT_FALSE(world.Surrender().IsVoteActive(0));
        EXPECT_EQ(capture.Asserts(), each.asserts);
        // Separates a vote refused by the surrender rules, which ends with the FAILED line, from
        // one dropped earlier, which ends with another line.
        EXPECT_EQ(capture.Prints().back() == "SurrenderVoteCommand::Execute - FAILED\n", each.isFailedLine);
    }
}

TEST_F(SurrenderVoteCommandTest, TheClientSendsOnlyAVoteItsWorldWouldTakeUpAndTellsThePlayerWhyNot)
{
    FakeWorldClient client;
    client.world = &world;
    // The feedback the player is shown for a vote the client keeps back; Invalid for one it sends.
    const auto refusal = [&](const Entity* player, bool desiresSurrender) {
        SurrenderVoteCommand command;
        command.playerId.id = player->GetId();
        command.desiresSurrender = desiresSurrender;
        client.inputFeedbacks.clear();
        const bool isSent = command.EvaluateShouldSendCommandOnClient(&client);
        // A refusal must give exactly one feedback and a sent vote none; front() below relies on
        // the first half of this.
        EXPECT_EQ(client.inputFeedbacks.size(), isSent ? 0u : 1u);
        return isSent ? InputFeedbackId::Invalid : client.inputFeedbacks.front();
    };
    world.SetTick(1000);
    // A no is answered by the missing vote even during the early game; the waiting time matters
    // just for a yes, which would start one.
    EXPECT_EQ(refusal(first, false), InputFeedbackId::SurrenderVoteFailedNoActiveVote);
    EXPECT_EQ(refusal(first, true), InputFeedbackId::SurrenderVoteFailedEarlyGame);
    world.SetTick(10000);
    EXPECT_EQ(refusal(first, false), InputFeedbackId::SurrenderVoteFailedNoActiveVote);
    EXPECT_EQ(refusal(first, true), InputFeedbackId::Invalid);

    Vote(first, 3, true);
    // The player said yes before, and a no is still refused: an answer cannot be changed while the
    // vote runs.
    EXPECT_EQ(refusal(first, false), InputFeedbackId::SurrenderVoteFailedAlreadyVoted);
    EXPECT_EQ(refusal(second, false), InputFeedbackId::Invalid);

    // A vote that failed keeps the team from starting another for a while.
    Vote(second, 5, false);
    // Both players have answered, 1 yes of 2, so after this update the vote must have ended as
    // failed.
    world.Surrender().Update();
    ASSERT_FALSE(world.Surrender().IsVoteActive(0));
    EXPECT_EQ(refusal(second, true), InputFeedbackId::SurrenderVoteFailedVotedRecently);
    EXPECT_EQ(refusal(second, false), InputFeedbackId::SurrenderVoteFailedNoActiveVote);

    OutputCapture capture;
    SurrenderVoteCommand unknown;
    // An id no player of this world has. It is refused with an assert.
    unknown.playerId.id = 987654;
    unknown.desiresSurrender = true;
    EXPECT_FALSE(unknown.EvaluateShouldSendCommandOnClient(&client));
    EXPECT_EQ(capture.Asserts(), Strings{"player != NULL"});
}

TEST_F(SurrenderVoteCommandTest, TheHostCountsTheTeamsConnectedSeatsAndNeverPassesTheSendersCount)
{
    AddHeroPlayer(world, 4, 1);
    FakeWorldServer host;
    host.world = &world;
    host.seats.Setup(PlayerSlotConfiguration::TwoTeams_FivePlayers, PlayerAiDifficulty::Hard);
    // Seats 3 and 5 go to team 0 and seat 4 to team 1, all connected, so a count for team 0 must
    // be 2 and not 3.
    for (const auto& [seat, teamIndex] : {std::pair{3, 0}, {4, 1}, {5, 0}})
    {
        host.seats.Slot(seat)._coreState.teamIndex = teamIndex;
        host.seats.Slot(seat)._serverState._hasSocket = true;
    }
    const auto counted = [&](const Entity* player, int32_t sentCount) {
        SurrenderVoteCommand command;
        command.playerId.id = player->GetId();
        command.desiresSurrender = true;
        command.votingPlayerCount = sentCount;
        command.OnReceivedByServer(&host);
        return command.votingPlayerCount;
    };
    OutputCapture capture;
    EXPECT_EQ(counted(first, 0), 2);
    host.seats.Slot(5)._serverState._hasSocket = false;
    // The count drops to 1 once seat 5 has no socket, even though the vote names the player of
    // that very seat.
    EXPECT_EQ(counted(second, 0), 1);
    // The message is evaluated just when the expectation fails, so index 0 is never read from an
    // empty list.
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts()[0];

    // A count the sender filled in is reported and counted over; an unknown player counts 0.
    EXPECT_EQ(counted(first, 7), 1);
    EXPECT_EQ(capture.Asserts(), Strings{"votingPlayerCount == 0"});
    SurrenderVoteCommand unknown;
    unknown.playerId.id = 987654;
    unknown.votingPlayerCount = 5;
    unknown.OnReceivedByServer(&host);
    EXPECT_EQ(unknown.votingPlayerCount, 0);
}
