/*
 * Starts matches from a set of seats and checks the players that come out of them. The fixture
 * loads the map and lays out two teams of five; a test then fills seats, calls StartMatch and
 * looks at the players, their teams and the output captured during the start. Seats have to be
 * filled before StartMatch, which hands them to the server. The last two tests go on to release,
 * add and remove players by hand.
 */
#include "Game/World/WorldPlayers.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/World/World.h"
#include "Support/FenMatch.h"
#include "Support/OutputCapture.h"
#include "Support/TestSeats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

class WorldPlayersTest : public FenMatch
{
protected:
    WorldPlayersTest()
    {
        OutputCapture capture;
        // EXPECT and not ASSERT: a fatal assertion returns from its function with a void
        // expression, which a constructor cannot do.
        EXPECT_TRUE(server.LoadWorld("Fen_Open"));
        seats.Setup(PlayerSlotConfiguration::TwoTeams_FivePlayers, PlayerAiDifficulty::Easy);
    }

    bool StartMatch()
    {
        OutputCapture capture;
        const bool isStarted = server.StartNewGame(4711, seats, DebugWorldState(), "Fen_Open");
        // Copied into the members before the local capture ends, so that a test can still check
        // them. Each start overwrites what the one before left.
        errors = capture.Errors();
        asserts = capture.Asserts();
        return isStarted;
    }

    // Humans in seats 0 and 1, both of team 0.
    void StartWithTwoHumans()
    {
        SeatHuman(seats.Slot(0), "Ada");
        SeatHuman(seats.Slot(1), "Bo");
        ASSERT_TRUE(StartMatch());
        ada = server.Players().GetPlayer(0);
        bo = server.Players().GetPlayer(1);
    }

    int32_t IdOf(int32_t playerIndex) const
    {
        Entity* player = server.Players().GetPlayer(playerIndex);
        // A made-up id for an empty seat lets a comparison fail as an ordinary mismatch instead of
        // reading through null.
        return player != nullptr ? player->GetId() : -100;
    }

    PlayerSlots seats;
    Strings errors;
    Strings asserts;
    Entity* ada = nullptr;
    Entity* bo = nullptr;
};
} // namespace

TEST_F(WorldPlayersTest, OnlyOccupiedSeatsGetPlayersAndEachEmptySeatCountsItsIndex)
{
    SeatHuman(seats.Slot(0), "Ada");
    SeatAi(seats.Slot(5));
    ASSERT_TRUE(StartMatch());
    EXPECT_TRUE(errors.empty() && asserts.empty()) << testing::PrintToString(errors) << testing::PrintToString(asserts);
    for (int32_t i = 0; i < WorldPlayers::kMaxPlayerCount; ++i)
        EXPECT_EQ(server.Players().GetPlayer(i) != nullptr, i == 0 || i == 5) << "seat " << i;
    int32_t checksum = 0;
    server.Players().GetChecksum(checksum);
    // Each seat adds its index, and 0 to 15 make 120. An occupied seat adds (index + 1) x id on
    // top, so with the ids 2 and 3 the sum is 120 + 1 x 2 + 6 x 3 = 140.
    EXPECT_EQ(checksum, 120 + IdOf(0) + 6 * IdOf(5));
    // Teams come first, then the players in seat order.
    EXPECT_EQ(IdOf(0), 2);
    EXPECT_EQ(IdOf(5), 3);
}

TEST_F(WorldPlayersTest, APlayerTakesItsSeatsNameTeamAndSwitchesAndJoinsItsTeam)
{
    SeatHuman(seats.Slot(1), "Ada");
    // Only this seat has the switch turned off; the human in seat 7 keeps the default, which the
    // table below expects to be on.
    seats.Slot(1)._coreState._humanDetails.unitAiEnabled = false;
    SeatAi(seats.Slot(6));
    SeatHuman(seats.Slot(7), "Bo");
    ASSERT_TRUE(StartMatch());

    struct Case
    {
        int32_t seat;
        const char* name;
        int32_t teamIndex;
        int32_t indexOnTeam;
        bool heroAi;
        bool unitAi;
    };
    // The index on the team counts players, not seats: seat 1 is the first occupied one of team 0
    // and gets 0, while seats 6 and 7 get 0 and 1 on team 1.
    const Case cases[] = {
        {1, "Ada", 0, 0, false, false},
        {6, "", 1, 0, true, true},
        {7, "Bo", 1, 1, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.seat);
        Entity* player = server.Players().GetPlayer(c.seat);
        ASSERT_NE(player, nullptr);
        const IPlayer& part = *player->IPlayer();
        EXPECT_STREQ(part.name.GetBuffer(), c.name);
        EXPECT_EQ(part.playerIndex, c.seat);
        EXPECT_EQ(part.teamIndex, c.teamIndex);
        EXPECT_EQ(part.playerIndexOnTeam, c.indexOnTeam);
        EXPECT_EQ(part.ai.IsHeroAiEnabled(), c.heroAi);
        EXPECT_EQ(part.ai.IsUnitAiEnabled(), c.unitAi);
        EXPECT_EQ(server.Teams().GetTeam(c.teamIndex)->ITeam()->GetPlayer(c.indexOnTeam), player);
    }
}

TEST_F(WorldPlayersTest, ASeatOnNoTeamCreatesNoPlayerAndIsReported)
{
    for (int32_t teamIndex : {3, -1})
    {
        SCOPED_TRACE(teamIndex);
        // Fresh seats for each round, so that the team index and occupants set in the round before
        // do not carry over.
        seats = PlayerSlots();
        seats.Setup(PlayerSlotConfiguration::TwoTeams_FivePlayers, PlayerAiDifficulty::Easy);
        SeatHuman(seats.Slot(2), "Ada");
        seats.Slot(2)._coreState.teamIndex = teamIndex;
        SeatAi(seats.Slot(3));
        ASSERT_TRUE(StartMatch());
        EXPECT_EQ(server.Players().GetPlayer(2), nullptr);
        // The refused seat does not stop the ones after it: seat 3 still gets its player, and the
        // start as a whole succeeds.
        EXPECT_NE(server.Players().GetPlayer(3), nullptr);
        EXPECT_EQ(errors, Strings{"World(Server) : The seat's team index names no team; no player is created. { "
                                  "PlayerIndex:2 , TeamIndex:" +
                                  std::to_string(teamIndex) + " }"});
        EXPECT_TRUE(asserts.empty()) << testing::PrintToString(asserts);
        OutputCapture capture;
        // Ends this round's match before the loop starts the next one on the same server.
        server.TeardownState();
    }
}

TEST_F(WorldPlayersTest, AReleasedPlayerLeavesItsSeatAndItsTeam)
{
    StartWithTwoHumans();
    OutputCapture capture;
    server.Entities().ReleasePlayer(ada);
    EXPECT_TRUE(capture.IsClean());
    EXPECT_EQ(server.Players().GetPlayer(0), nullptr);
    const ITeam& team = *server.Teams().GetTeam(0)->ITeam();
    ASSERT_EQ(team.GetPlayerCount(), 1);
    // The team closes the gap: bo was at index 1 behind ada and is now at index 0.
    EXPECT_EQ(team.GetPlayer(0), bo);
}

TEST_F(WorldPlayersTest, IndicesOutsideTheSeatsAndMisplacedPlayersAreReported)
{
    StartWithTwoHumans();
    OutputCapture capture;
    // The nearest indices on either side of the valid range 0 to 15. Each gives null and one
    // assert.
    for (int32_t index : {-1, 16})
        EXPECT_EQ(server.Players().GetPlayer(index), nullptr);
    EXPECT_EQ(capture.Asserts(), (Strings{"players.IsIndexValid(i)", "players.IsIndexValid(i)"}));

    // Entering an occupied seat overwrites it; leaving with another player clears it anyway.
    capture.Clear();
    // AddPlayer takes the seat from the player's own playerIndex, so this change sends bo to seat
    // 0, where ada still sits.
    bo->IPlayer()->playerIndex = 0;
    server.Players().AddPlayer(bo);
    EXPECT_EQ(server.Players().GetPlayer(0), bo);
    // ada's playerIndex is still 0, so the removal goes to the seat that bo has just taken.
    server.Players().RemovePlayer(ada);
    EXPECT_EQ(server.Players().GetPlayer(0), nullptr);
    EXPECT_EQ(capture.Asserts(), (Strings{"players.At(playerIndex) == NULL", "players.At(playerIndex) == player"}));
    // Back as they were, so that the state tears down cleanly.
    bo->IPlayer()->playerIndex = 1;
    // Seat 0 was emptied above, so ada goes back into a free seat. bo needs only its index
    // restored, as no call here removed it from seat 1.
    server.Players().AddPlayer(ada);
}
