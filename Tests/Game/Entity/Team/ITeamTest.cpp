#include "Game/Entity/Team/ITeam.h"

#include "Core/Type/ContainerChecksum.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/World.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FenMatch.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingArchive.h"
#include "Support/TestSeats.h"
#include "Support/WorldStateRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

class ITeamTest : public FenMatch
{
protected:
    ITeamTest()
    {
        OutputCapture capture;
        EXPECT_TRUE(server.LoadWorld("Fen_Open"));
        EXPECT_TRUE(client.LoadWorld("Fen_Open"));
        PlayerSlots seats;
        seats.Setup(PlayerSlotConfiguration::TwoTeams_TwoPlayers, PlayerAiDifficulty::Easy);
        SeatHuman(seats.Slot(0), "Ada");
        SeatAi(seats.Slot(1));
        SeatHuman(seats.Slot(3), "Bo");
        EXPECT_TRUE(server.StartNewGame(4711, seats, DebugWorldState(), "Fen_Open"));
        EXPECT_TRUE(capture.IsClean());
    }

    ITeam& Team(int32_t index) { return *server.Teams().GetTeam(index)->ITeam(); }

    // The server's state as text, for tests that damage it.
    std::string StateText()
    {
        OutputCapture capture;
        WorldStateRecord state(server);
        return RoundTrip::Write(RoundTrip::Form::Text, state);
    }
};
} // namespace

TEST_F(ITeamTest, ATeamWritesItsIndexItsPlayersInSeatOrderAndItsUnits)
{
    OutputCapture capture;
    RecordingArchive archive;
    server.Entities().BeginWriteContent(archive);
    Team(0).Write(archive);
    server.Entities().EndWriteContent(archive);
    Strings labels;
    Strings values;
    for (const RecordingArchive::Entry& entry : archive.Entries())
    {
        labels.push_back(entry.label);
        values.push_back(entry.value);
    }
    EXPECT_EQ(labels, (Strings{"teamIndex", "playerCount", "player", "player", "units"}));
    EXPECT_EQ(values, (Strings{"0", "2", "2", "3", "0"}));
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(ITeamTest, TheChecksumAddsTheIndexAndThePlayersIdChecksum)
{
    const struct
    {
        int32_t teamIndex;
        int32_t expected;
    } cases[] = {
        // Players 2 and 3 on team 0; player 4 on team 1.
        {0, 0 + (0 + 1 * 2) + (1 + 2 * 3)},
        {1, 1 + (0 + 1 * 4)},
    };
    for (const auto& c : cases)
    {
        int32_t checksum = 0;
        Team(c.teamIndex).GetChecksum(checksum);
        EXPECT_EQ(checksum, c.expected) << c.teamIndex;
    }
}

TEST_F(ITeamTest, AFullSideTakesNoFurtherPlayer)
{
    Entity* ada = server.Players().GetPlayer(0);
    OutputCapture capture;
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(Team(0).AddPlayer(ada), 2 + i);
    EXPECT_EQ(Team(0).AddPlayer(ada), -1);
    EXPECT_EQ(capture.Asserts(), Strings{"CanPushBack()"});
    for (int32_t i = 0; i < 3; ++i)
        Team(0).RemovePlayer(ada);
}

TEST_F(ITeamTest, AUnitLeavingTheSideStopsBeingItsTarget)
{
    Entity* bo = server.Players().GetPlayer(3);
    Team(1).AddUnit(bo);
    Team(1).SetTargetHero(bo, 1.5f);
    Team(1).RemoveUnit(bo);
    EXPECT_TRUE(Team(1).Units().IsEmpty());
    EXPECT_EQ(Team(1).GetTargetHero(), nullptr);
    // A unit the side does not hold changes nothing.
    Team(1).RemoveUnit(bo);
    EXPECT_TRUE(Team(1).Units().IsEmpty());
}

TEST_F(ITeamTest, DamagedSeatsOfAStateFailTheReadAndTearDownCleanly)
{
    const std::string text = StateText();
    const struct
    {
        const char* name;
        std::string from;
        std::string to;
    } cases[] = {
        {"more seats than a side has", "playerCount 2\r\n", "playerCount 6\r\n"},
        {"a seat holding the other team", "playerCount 2\r\n\t\tplayer 2\r\n", "playerCount 2\r\n\t\tplayer 1\r\n"},
        {"a seat holding a player of the other side", "playerCount 1\r\n\t\tplayer 4\r\n",
         "playerCount 1\r\n\t\tplayer 2\r\n"},
        {"a team entry holding a player", "\tteam 1\r\n", "\tteam 2\r\n"},
        {"a player entry holding a team", "\tplayer 2\r\n\tplayer 3\r\n", "\tplayer 0\r\n\tplayer 3\r\n"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string damaged = text;
        const size_t at = damaged.find(c.from);
        ASSERT_NE(at, std::string::npos) << text;
        damaged.replace(at, c.from.size(), c.to);
        WorldStateRecord state(client);
        const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, damaged, state);
        EXPECT_FALSE(state.isRead);
        EXPECT_FALSE(result.errors.empty());
        OutputCapture capture;
        client.TeardownState();
        EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
        EXPECT_EQ(client.Entities().EntityCount(), 0);
    }
}

TEST_F(ITeamTest, AUnitJoinsTheTeamOfItsPlayerWhateverTeamItsParametersName)
{
    EntityDefId minion;
    minion.SetName("Minion_Fenguard");
    const struct
    {
        int32_t playerIndex;
        int32_t teamIndex;
        int32_t expectedTeam;
    } cases[] = {
        {3, 0, 1},
        {3, -1, 1},
        {0, 1, 0},
        {-1, 1, 1},
        // No player sits at seat 7.
        {7, -1, -1},
    };
    OutputCapture capture;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.playerIndex);
        CreateUnitParams params(minion.GetProxyUnit(), Vector3(), Matrix33());
        params.playerIndex = c.playerIndex;
        params.teamIndex = c.teamIndex;
        Entity* unit = nullptr;
        {
            World::RandModifiableScope simulating(server);
            unit = server.Entities().CreateUnit(params);
        }
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->IUnit()->ownership.TeamIndex(), c.expectedTeam);
        for (int32_t team : {0, 1})
            EXPECT_EQ(Team(team).Units().Contains(unit), team == c.expectedTeam) << team;
        server.Entities().PrepareUnitRelease(unit);
        server.Entities().ReleaseEntity(unit);
        EXPECT_TRUE(Team(0).Units().IsEmpty() && Team(1).Units().IsEmpty());
    }
    EXPECT_TRUE(capture.IsClean()) << testing::PrintToString(capture.Asserts());
}
