// The client in lock step with a headless host, without a socket: the host's command batches are
// handed to the client as the host sends them, and the client's world must equal the host's at
// every tick it runs, however the batches arrive. A recording of the host plays back in the client
// to the same checksums.
#include "Game/Command/Type/HeroAttackPositionCommand.h"
#include "Game/Command/Type/HeroMoveToPositionCommand.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Network/Packets/AddCommandsPacket.h"
#include "Game/Network/Packets/SetupWorldWithNewGamePacket.h"
#include "Game/Network/Packets/StartGamePacket.h"
#include "Game/World/Commands/QueuedCommand.h"
#include "Game/World/WorldPlayers.h"
#include "Game/WorldClient/WorldClient.h"
#include "Support/HeadlessMatch.h"
#include "Support/OutputCapture.h"
#include "Support/TestSeats.h"
#include "Support/TestWorldClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{
constexpr int32_t kSeed = 777;
constexpr const char* kGameMode = "Highmoor_Skirmish";
constexpr int32_t kHumanSeats[] = {0, 5};
constexpr int32_t kBatchInterval = 5;

// The host in the fixture and the new-game packet sent to the client are both built from this
// function, because the two worlds can only agree if they start from the same seats. Seats 0 and 5
// get humans and the seats right after them, 1 and 6, get AIs.
PlayerSlots LockStepSeats()
{
    PlayerSlots seats;
    seats.Setup(PlayerSlotConfiguration::TwoTeams_FivePlayers, PlayerAiDifficulty::Hard);
    for (const int32_t seat : kHumanSeats)
    {
        SeatHuman(seats.Slot(seat), "Seat");
        seats.Slot(seat)._heroState._heroDefId.SetName("Hero_Marrowind");
        SeatAi(seats.Slot(seat + 1));
        seats.Slot(seat + 1)._heroState._heroDefId.SetName("Hero_Sedgeborn");
    }
    return seats;
}

// The humans walk to the middle and attack across it now and then.
void LockStepScript(HeadlessMatch& match, int32_t tick)
{
    for (const int32_t player : kHumanSeats)
    {
        // Seat 0 gets -1 and seat 5 gets 1, so the move ends at x 89 and x 101, while the attacks
        // aim past the middle at x 125 and x 65.
        const float side = player == 0 ? -1.0f : 1.0f;
        if (tick == 40)
        {
            HeroMoveToPositionCommand move;
            move.x = 95.0f + 6.0f * side;
            move.z = 25.0f;
            match.Issue(move, player);
        }
        else if (tick % 170 == 0)
        {
            HeroAttackPositionCommand attack;
            attack.x = 95.0f - 30.0f * side;
            // The target shifts a little from one attack to the next: tick 170 gives z 27, tick
            // 340 gives z 29 and tick 510 gives z 31.
            attack.z = 25.0f + static_cast<float>(tick % 7);
            match.Issue(attack, player);
        }
    }
}

std::string Describe(const HeadlessMatch& match, const TestWorldClient::Tick& played)
{
    return "tick " + std::to_string(played.tick) + ": host " +
           match.HostChecksums()[static_cast<size_t>(played.tick - 1)].ToString().GetBuffer() + ", client " +
           played.checksum.ToString().GetBuffer();
}

// Holds the host's match and the client side by side. Nothing connects them except what a test
// hands over, so a test decides which batches arrive and when.
class WorldClientLockStepTest : public testing::Test
{
protected:
    // MatchesHostAtEveryTick reads the checksum of each recorded tick, so keeping them is switched
    // on before a test can run one.
    WorldClientLockStepTest() { client.keepChecksums = true; }
    ~WorldClientLockStepTest() override
    {
        // A capture local to the test body is gone by the time the fixture is destroyed, so the
        // teardown gets its own.
        OutputCapture capture;
        client.Teardown("test");
    }

    // The host's batch for the client: every command after the acknowledged tick up to the host's.
    void SendBatch(int32_t hostTick)
    {
        AddCommandsPacket batch;
        batch.nextTick = hostTick;
        // Taken straight from the client in place of an acknowledgement packet. Commands of a
        // batch that never arrived still lie after this tick, so the next batch carries them
        // again: with 195 acknowledged and the host at 205, it holds ticks 196 to 205.
        const int32_t acknowledged = client.GetLastCompleteTick();
        QueuedCommands& history = match.HostHistory();
        for (QueuedCommands::CommandList::Iterator i = history.Begin(); i != history.End(); ++i)
            if ((*i)->Tick() > acknowledged && (*i)->Tick() <= hostTick)
                batch.ReadCommands().AddCommand(*(*i)->GetCommand(), (*i)->PlayerIndex(), (*i)->Tick());
        client.HandlePacket(batch);
        batch.ReadCommands().Clear();
    }

    // Every tick the client ran matched the host's kept checksum; the first that did not, else none.
    testing::AssertionResult MatchesHostAtEveryTick() const
    {
        for (const TestWorldClient::Tick& played : client.ticks)
        {
            // Ticks count from 1 and the checksums from 0, so tick 1 is compared with entry 0.
            const size_t index = static_cast<size_t>(played.tick - 1);
            if (index >= match.HostChecksums().size() ||
                !WorldChecksum::IsEqual(match.HostChecksums()[index], played.checksum))
                return testing::AssertionFailure() << Describe(match, played);
        }
        // A client that ran no tick also ends up here, which is why the tests check the number of
        // ticks separately.
        return testing::AssertionSuccess() << client.ticks.size() << " ticks";
    }

    HeadlessMatch match{LockStepSeats(), kSeed, kGameMode};
    TestWorldClient client;
};
} // namespace

TEST_F(WorldClientLockStepTest, BatchesRepeatedLostAndHeldBackKeepTheClientOnTheHostsChecksums)
{
    constexpr int32_t kEndTick = 1000;
    constexpr int32_t kLostBatchTick = 200;
    // The end is exclusive: the batches of ticks 400 to 695 are withheld and the one at 700 brings
    // all their commands at once.
    constexpr int32_t kHoldFrom = 400;
    constexpr int32_t kHoldTo = 700;
    // The host plays to the end before the client is set up. The loop below only reveals its
    // history step by step.
    ASSERT_TRUE(match.RunHost(kEndTick, LockStepScript));

    OutputCapture capture;
    WorldClientSetupParams params;
    params.SetupType = WorldClientSetupType::Tool;
    params.ShouldSendGameSignals = false;
    client.Setup(params);
    SetupWorldWithNewGamePacket newGame;
    newGame.worldGameModeId = kGameMode;
    newGame.playerSlots = LockStepSeats();
    newGame.randomSeed = kSeed;
    client.HandlePacket(newGame);
    // The frame limit keeps a load that does not finish from hanging the test.
    for (int32_t frame = 0; frame < 40 && client.GetLoading().IsLoadingUnderWay(); ++frame)
        client.Update(0);
    StartGamePacket start;
    client.HandlePacket(start);
    ASSERT_TRUE(client.IsGameStarted());

    // One client step for each host tick; the host batches every fifth.
    int32_t mostTicksInAStep = 0;
    // After the host's last tick the loop goes on until the client has caught up, with the
    // assertion below as its limit.
    for (int32_t hostTick = 1; hostTick <= kEndTick || client.GetWorld()->GetTick() < kEndTick; ++hostTick)
    {
        ASSERT_LT(hostTick, kEndTick + 200) << "the client did not catch up";
        // Steps past the end still send batches, but for the last tick the host ran: step 1005
        // sends tick 1000.
        const int32_t batchTick = std::min(hostTick, kEndTick);
        const bool isHeldBack = hostTick >= kHoldFrom && hostTick < kHoldTo;
        if (hostTick % kBatchInterval == 0 && hostTick != kLostBatchTick && !isHeldBack)
        {
            SendBatch(batchTick);
            // The same batch twice in a row, with no client step between, must not run a command
            // twice.
            if (hostTick % 50 == 0)
                SendBatch(batchTick);
        }
        const size_t before = client.ticks.size();
        client.RunDueTicks();
        mostTicksInAStep = std::max(mostTicksInAStep, static_cast<int32_t>(client.ticks.size() - before));
    }

    EXPECT_EQ(client.GetWorld()->GetTick(), kEndTick);
    EXPECT_EQ(client.ticks.size(), static_cast<size_t>(kEndTick));
    EXPECT_TRUE(MatchesHostAtEveryTick());
    // Equality checks both sides: the backlog made a step reach the limit, and no step went over
    // it.
    EXPECT_EQ(mostTicksInAStep, WorldClient::kMaxTicksPerStep) << "the held-back ticks are caught up at full pace";
    EXPECT_EQ(client.GetQueuedCommands().Count(), 0);
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(capture.Errors().empty()) << capture.Errors().front();
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts().front();
}

// No packet is handed over here: the client gets the match from the file the host recorded, and
// its ticks are compared with the checksums the host kept in memory.
TEST_F(WorldClientLockStepTest, ARecordingOfTheHostPlaysBackToItsChecksumsAtEveryTick)
{
    constexpr int32_t kEndTick = 600;
    ASSERT_TRUE(match.RunHost(kEndTick, LockStepScript));

    OutputCapture capture;
    WorldClientSetupParams params;
    params.SetupForWatchRecordedGame(match.RecordingPath().c_str());
    params.ShouldSendGameSignals = false;
    client.Setup(params);
    ASSERT_TRUE(client.IsGameStarted());
    ASSERT_TRUE(client.GetRecordPlaybacker().IsPlaybacking());
    // Allows up to 1800 frames for 600 ticks, so a playback that stalls ends in the failed
    // expectations below instead of an endless loop.
    for (int32_t frame = 0; frame < 3 * kEndTick && client.GetWorld()->GetTick() < kEndTick; ++frame)
        client.Update(1);

    EXPECT_EQ(client.GetWorld()->GetTick(), kEndTick);
    EXPECT_EQ(client.ticks.size(), static_cast<size_t>(kEndTick));
    EXPECT_TRUE(MatchesHostAtEveryTick());
    EXPECT_TRUE(capture.Errors().empty()) << capture.Errors().front();
    EXPECT_TRUE(capture.Asserts().empty()) << capture.Asserts().front();
}
