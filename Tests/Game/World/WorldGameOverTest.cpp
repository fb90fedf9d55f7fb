/*
 * Runs SetGameOver on loaded matches and checks what the end of a match records, refuses and sets
 * in motion. The tests share the fixture's server and client worlds, and each one starts its match
 * through StartMatch before touching the game over object. From there they follow the stored end
 * through refusal of later calls, the reward steps of the host, the archive and checksum, and a
 * tick that runs after the end. Captured output is part of the result, since a refused call shows
 * itself by an assertion text.
 */
#include "Game/World/WorldGameOver.h"

#include "Core/Archive/TextStreamArchive.h"
#include "Game/World/World.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/FakeWorldClient.h"
#include "Support/FakeWorldServer.h"
#include "Support/FenMatch.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingArchive.h"
#include "Support/WorldTicks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

class WorldGameOverTest : public FenMatch
{
protected:
    // The ASSERT lines leave this helper when they fail but not the calling test, so a failed load
    // also shows in the checks that follow it.
    void StartMatch(World& world)
    {
        // Scoped to this helper, so output from loading and starting stays out of the captures
        // that the tests compare exactly.
        OutputCapture capture;
        ASSERT_TRUE(world.LoadWorld("Fen_Open"));
        ASSERT_TRUE(world.StartNewGame(31, world.GetPlayerSlots(), DebugWorldState(), "Fen_Open"));
    }
};
} // namespace

TEST_F(WorldGameOverTest, TheFirstEndStaysAndEveryLaterOneIsRefused)
{
    StartMatch(server);
    server.SetTick(1234);
    WorldGameOver& gameOver = server.GetGameOver();
    {
        OutputCapture capture;
        // The tick is no argument: it is taken from the world at the moment of the call, which is
        // why SetTick comes first.
        gameOver.SetGameOver(1, WorldGameOverType::KeepKill);
        EXPECT_EQ(capture.Prints(), Strings{"GameOver. WinningTeamIndex=1 GameOverType=KeepKill Tick=1234\n"});
        EXPECT_TRUE(capture.IsClean());
    }
    // A later tick than the stored one, so a refused call that still stamped the time would turn
    // 1234 into 1300 below.
    server.SetTick(1300);
    const struct
    {
        int32_t team;
        WorldGameOverType type;
    } refused[] = {
        {0, WorldGameOverType::Surrender}, {1, WorldGameOverType::KeepKill}, {0, WorldGameOverType::Invalid}};
    // The three cases are another winner, the same end again, and Invalid, which breaks both
    // halves of the asserted condition.
    for (const auto& c : refused)
    {
        OutputCapture capture;
        gameOver.SetGameOver(c.team, c.type);
        EXPECT_EQ(capture.Asserts(), Strings{"!isGameOver && _gameOverType != WorldGameOverType::Invalid"});
        EXPECT_TRUE(capture.Prints().empty());
    }
    EXPECT_TRUE(gameOver.IsGameOver());
    EXPECT_EQ(gameOver.GetWinningTeamIndex(), 1);
    EXPECT_EQ(gameOver.GetGameOverType(), WorldGameOverType::KeepKill);
    EXPECT_EQ(gameOver.GetGameOverTick(), 1234);
    // Ticks become seconds at a hundred to the second: 1234 / 100 = 12.34.
    EXPECT_EQ(gameOver.GetGameOverTime(), 12.34f);

    OutputCapture capture;
    // The reference taken at the start is still used afterwards: the teardown resets the same
    // object, back to tick -1 and type Invalid.
    server.TeardownState();
    EXPECT_FALSE(gameOver.IsGameOver());
    EXPECT_EQ(gameOver.GetGameOverTick(), -1);
    EXPECT_EQ(gameOver.GetGameOverType(), WorldGameOverType::Invalid);
}

TEST_F(WorldGameOverTest, InvalidNeverEndsAMatch)
{
    StartMatch(server);
    OutputCapture capture;
    server.GetGameOver().SetGameOver(0, WorldGameOverType::Invalid);
    EXPECT_EQ(capture.Asserts(), Strings{"!isGameOver && _gameOverType != WorldGameOverType::Invalid"});
    EXPECT_FALSE(server.GetGameOver().IsGameOver());
    capture.Clear();
    // The value is dropped on purpose, as asking for the time of a match that has not ended is
    // what raises the assertion.
    server.GetGameOver().GetGameOverTime();
    EXPECT_EQ(capture.Asserts(), Strings{"isGameOver"});
}

TEST_F(WorldGameOverTest, TheHostSettlesTheRewardsInOrderAndTheClientHandlesItsEnd)
{
    FakeWorldServer host;
    FakeWorldClient guest;
    server.SetWorldServer(&host, nullptr);
    client.SetWorldClient(&guest, nullptr);
    StartMatch(server);
    StartMatch(client);
    OutputCapture capture;
    // The same call goes to both worlds; which owner is attached decides whether reward steps or a
    // client notice follow.
    server.GetGameOver().SetGameOver(0, WorldGameOverType::Surrender);
    client.GetGameOver().SetGameOver(0, WorldGameOverType::Surrender);
    EXPECT_EQ(host.steps, (Strings{"AddBountyPointChanges", "GivePlayersRewardPoints", "GivePlayersRewards",
                                   "SendPlayerGameRewardStates"}));
    EXPECT_EQ(guest.gameOverCount, 1);
    // The owners go before the fixture's worlds.
    for (World* world : {&server, &client})
    {
        world->TeardownState();
        world->Teardown();
    }
}

TEST_F(WorldGameOverTest, ArchiveAndChecksum)
{
    StartMatch(server);
    server.SetTick(77);
    OutputCapture capture;
    server.GetGameOver().SetGameOver(1, WorldGameOverType::TowerKills);
    RecordingArchive archive;
    server.GetGameOver().Write(archive);
    Strings entries;
    for (const RecordingArchive::Entry& entry : archive.Entries())
        entries.push_back(entry.label + "=" + entry.value);
    EXPECT_EQ(entries,
              (Strings{"isGameOver=true", "winningTeamIndex=1", "gameOverTick=77", "gameOverType=TowerKills"}));
    int32_t checksum = 0;
    server.GetGameOver().GetChecksum(checksum);
    // The expected sum is 80, of which the tick gives 77.
    EXPECT_EQ(checksum, 1 + 1 + 1 + 77);

    // Bound to the client world, whose tick was not set here, so the 77 read back can only come
    // from the archive.
    WorldGameOver read(&client);
    EXPECT_TRUE(
        RoundTrip::Read(RoundTrip::Form::Text, RoundTrip::Write(RoundTrip::Form::Text, server.GetGameOver()), read)
            .IsClean());
    EXPECT_TRUE(read.IsGameOver());
    EXPECT_EQ(read.GetGameOverType(), WorldGameOverType::TowerKills);
    EXPECT_EQ(read.GetGameOverTick(), 77);

    std::string text = RoundTrip::Write(RoundTrip::Form::Text, server.GetGameOver());
    const size_t at = text.find("TowerKills");
    ASSERT_NE(at, std::string::npos);
    // Both names have ten letters, so the text keeps its length and only the enum name becomes
    // unknown.
    text.replace(at, 10, "TowerFalls");
    WorldGameOver damaged(&client);
    const RoundTrip::ReadResult result = RoundTrip::Read(RoundTrip::Form::Text, text, damaged);
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_NE(result.errors[0].find("Invalid Enum String found: TowerFalls"), std::string::npos) << result.errors[0];
    EXPECT_EQ(damaged.GetGameOverType(), WorldGameOverType::Invalid);
}

TEST_F(WorldGameOverTest, ATickAfterTheEndChangesNothing)
{
    StartMatch(server);
    StartMatch(client);
    OutputCapture capture;
    for (World* world : {&server, &client})
    {
        world->SetTick(40);
        world->GetGameOver().SetGameOver(0, WorldGameOverType::HeroKills);
    }
    const WorldChecksum before = server.CalculateChecksum(FullParams());
    server.SetTick(41);
    server.ExecuteTick();
    // Back to the tick of the first checksum, so that both are taken at tick 40 and differ only by
    // what ExecuteTick did.
    server.SetTick(40);
    EXPECT_TRUE(WorldChecksum::IsEqual(before, server.CalculateChecksum(FullParams())));
    // The client never ran tick 41, so equality here also shows that the extra server tick left no
    // trace.
    EXPECT_TRUE(HaveEqualChecksums(client, server, FullParams()));
}
