/*
 * Tests a match host's game server end to end: raw clients join a TestMatchHost over the network,
 * the test steps the server tick by tick, and the packets, log lines and command history that
 * result are compared with exact values. The fixture brings a match to the loaded state; tests
 * then set a client's acknowledged tick or the world's tick directly, so a client hundreds of
 * ticks behind needs no long run. Sending and receiving take time, so a test pumps the host until
 * a packet has arrived before it reads it. Host settings are changed before the match starts.
 */
#include "Game/WorldServer/WorldServer.h"

#include "Game/Command/Command.h"
#include "Game/Command/CommandDefSystem.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Network/Packets/AddCommandsAckPacket.h"
#include "Game/Network/Packets/AddCommandsPacket.h"
#include "Game/Network/Packets/ChangeLoadStatePacket.h"
#include "Game/Network/Packets/KickPacket.h"
#include "Game/Network/Packets/PausedChangedPacket.h"
#include "Game/Network/Packets/PlayerEventPacket.h"
#include "Game/Network/Packets/SetupWorldWithNewGamePacket.h"
#include "Game/Network/Packets/SetupWorldWithServerStatePacket.h"
#include "Game/Network/Packets/StartGamePacket.h"
#include "Game/World/Commands/QueuedCommand.h"
#include "Game/WorldServer/WorldServerNetworkClient.h"
#include "Support/ScopedTestClock.h"
#include "Support/TestMatchHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
using namespace std::chrono_literals;

class WorldServerTest : public testing::Test
{
protected:
    // A started game of the given accounts (computer players in the other seats), every account
    // joined by a raw client and loaded.
    void StartLoadedGame(const std::vector<int64_t>& accounts)
    {
        // An ASSERT here leaves this helper and not the calling test, which runs on with the
        // failure recorded. The same holds for RunTickAt.
        ASSERT_TRUE(host.Start(TestMatchHost::GivenSeatsLobby(accounts)));
        for (size_t i = 0; i < accounts.size(); ++i)
        {
            TestMatchHost::Client& client = host.Connect();
            // Account i joins as "Player" followed by i, so the first is Player0, the name the
            // refused pause request's log line is expected to carry.
            ASSERT_NE(nullptr, host.Join(client, accounts[i], ("Player" + std::to_string(i)).c_str()));
            clients.push_back(&client);
        }
        ASSERT_TRUE(host.server.StartGame());
        for (TestMatchHost::Client* client : clients)
        {
            // The raw clients load no world; this packet reports it done for them. It goes out
            // after StartGame, and without it the server would keep waiting at tick 0.
            ChangeLoadStatePacket loaded;
            loaded.loadState.worldTick = 0;
            loaded.loadState.worldLoadProgress = 1.0f;
            host.Send(*client, loaded);
        }
        ASSERT_TRUE(host.Pump([&] {
            const PlayerSlots& slots = host.server.GetLobby().playerSlots;
            for (int32_t i = 0; i < static_cast<int32_t>(accounts.size()); ++i)
            {
                // A slot holds -1 until its client's report has been received. Going on before
                // that would let the next tick find someone still loading, and the check after it
                // would fail.
                if (slots.Slot(i)._humanLoadState.worldTick == -1)
                    return false;
            }
            return true;
        }));
        // The first tick, which sends nothing, finds everyone loaded.
        host.server.Update(1);
        ASSERT_TRUE(host.server.AreAllHumansFinishedLoading());
    }

    // Looks the client up anew at each call, by the id its socket got in order of connecting, from
    // 0. A missing client fails the test but still yields an object, so the caller's field access
    // does not go through a null pointer. Once the server has removed a client, its id can no
    // longer be used here.
    WorldServerNetworkClient& HostSide(int32_t socketUid)
    {
        WorldServerNetworkClient* client = host.server.GetNetwork().FindClient(socketUid);
        EXPECT_NE(nullptr, client);
        return client != nullptr ? *client : DummyClient();
    }
    static WorldServerNetworkClient& DummyClient()
    {
        static WorldServerNetworkClient dummy(-1, "");
        return dummy;
    }

    // A stop command of the player in the history at tick, with the body size a packet gave it.
    void AddToHistory(int32_t tick, int32_t size, int32_t playerIndex = 0)
    {
        Command* command = g_commandDefSystem->CreateCommand(CommandId::HeroStop);
        // This size is what counts against a batch's limit of 500 bytes, so a test can fill a
        // batch with a few small commands by giving them large sizes.
        command->SetSizeInArchive(size);
        host.server.GetCommandHistory().AddCommand(*command, playerIndex, tick);
        g_commandDefSystem->DestroyCommand(command);
    }

    // Copies the ticks out in history order, so that a test can compare the whole history with a
    // list after a tick has pruned it.
    std::vector<int32_t> HistoryTicks()
    {
        std::vector<int32_t> ticks;
        QueuedCommands& history = host.server.GetCommandHistory();
        for (auto it = history.Begin(); it != history.End(); ++it)
            ticks.push_back((*it)->Tick());
        return ticks;
    }

    // Runs the host's next tick, which is tick.
    void RunTickAt(int32_t tick)
    {
        // The ticks in between are skipped, not simulated: RunTickAt(1700) sets 1699 and steps
        // once. The server must be running, since a paused or still loading one would stay at tick
        // - 1 and fail the check below.
        host.server.GetServerWorld().SetTick(tick - 1);
        host.server.Update(1);
        ASSERT_EQ(tick, host.server.GetServerWorld().GetTick());
    }

    // Everything received since the client joined, oldest first, so tests count the batches or
    // take the last one. The index is the order of joining in StartLoadedGame.
    std::vector<AddCommandsPacket*> Batches(size_t client = 0) { return clients[client]->Of<AddCommandsPacket>(); }

    TestMatchHost host;
    // Filled by StartLoadedGame alone. A test that connects its clients by hand, or a client that
    // rejoins, has no entry here and must keep its own reference.
    std::vector<TestMatchHost::Client*> clients;
};

TEST_F(WorldServerTest, TheGameStartsOnceEveryConnectedHumanHasLoaded)
{
    ASSERT_TRUE(host.Start(TestMatchHost::GivenSeatsLobby({501, 502})));
    TestMatchHost::Client& client = host.Connect();
    ASSERT_NE(nullptr, host.Join(client, 501, "Player0"));
    ASSERT_TRUE(host.server.StartGame());
    ASSERT_TRUE(host.Pump([&] { return client.CountOf(WorldPacketId::SetupWorldWithNewGame) == 1; }));
    EXPECT_EQ(std::string(TestMatchHost::kGameModeId),
              client.Of<SetupWorldWithNewGamePacket>()[0]->worldGameModeId.GetBuffer());
    EXPECT_EQ(LobbyState::None, host.server.GetLobby().state);

    // The second human never connected, so only the first is waited for.
    host.server.Update(3);
    // Three updates were asked for and none became a tick, because the one connected human has not
    // yet reported its world as loaded.
    EXPECT_EQ(0, host.server.GetServerWorld().GetTick());
    ChangeLoadStatePacket loaded;
    loaded.loadState.worldTick = 0;
    host.Send(client, loaded);
    ASSERT_TRUE(host.Pump([&] { return client.CountOf(WorldPacketId::StartGame) == 1; }, 1));
    EXPECT_TRUE(host.HasLine("Detected all humans have finished loading the world. Starting game now."));
    EXPECT_LT(0, host.server.GetServerWorld().GetTick());

    // A second start changes nothing.
    const int32_t tick = host.server.GetServerWorld().GetTick();
    EXPECT_FALSE(host.server.StartGame());
    EXPECT_EQ(tick, host.server.GetServerWorld().GetTick());
    // The whole list is compared, so the refused second start must leave this one assert and
    // nothing else in the test may raise another.
    EXPECT_EQ(std::vector<std::string>{"!isGameStarted"}, host.Asserts());
}

// A batch ends with the first command more than 500 ticks past the acknowledged one. From 1000,
// the commands at 1200 and 1490 are 200 and 490 ahead and fit; 1520 is 520 ahead, still goes, and
// ends the batch. The host at 1700 is then 700 ahead of the client, and 1700 - 1520 gives the 180
// truncated ticks in the log.
TEST_F(WorldServerTest, ABatchStopsPastFiveHundredTicksAndASlowClientGetsOnlyHundredthTicks)
{
    // Time is moved by the test, so the log line can be expected with an acknowledgement age of
    // exactly 0 ms, and the client can be made slow without waiting.
    ScopedTestClock clock;
    StartLoadedGame({501});
    WorldServerNetworkClient& client = HostSide(0);
    for (int32_t tick : {1200, 1490, 1520})
        AddToHistory(tick, 10);
    client.lastAckedTick = 1000;
    client.lastAckTime = RealTime::GetElapsedMilliseconds();

    RunTickAt(1700);
    ASSERT_TRUE(host.Pump([&] { return Batches().size() == 1; }));
    const AddCommandsPacket& batch = *Batches()[0];
    EXPECT_EQ(1520, batch.nextTick);
    std::vector<int32_t> ticks;
    QueuedCommands& commands = Batches()[0]->ReadCommands();
    for (auto it = commands.Begin(); it != commands.End(); ++it)
        ticks.push_back((*it)->Tick());
    EXPECT_EQ((std::vector<int32_t>{1200, 1490, 1520}), ticks);
    EXPECT_TRUE(host.HasLine("Sending truncated commands! { sock:0 , tick:1700 , behind:700 , trunc:180 , "
                             "ack_td:0ms }"));

    // With the last acknowledgement 600 ms old the client counts as slow: tick 1705 sends it
    // nothing, while 1800, a multiple of 100, sends the second batch.
    clock.Advance(600);
    RunTickAt(1705);
    RunTickAt(1800);
    ASSERT_TRUE(host.Pump([&] { return Batches().size() == 2; }));
    // The condition is never true, so this pumps for the full 50 ms. A batch wrongly sent at tick
    // 1705 would have time to arrive and be counted below.
    host.Pump([] { return false; }, 0, 50ms);
    ASSERT_EQ(2u, Batches().size());
    EXPECT_EQ(1520, Batches()[1]->nextTick);
    EXPECT_TRUE(host.HasLineStartingWith("Sending truncated commands! { sock:0 , tick:1800 , behind:800 , "));
}

// The sizes add up in history order: 300 is within the limit, 300 + 250 = 550 passes it at tick
// 30. The batch therefore ends at 30 and not at the host's tick 50, and the command of tick 40 is
// left out. A tick is never split, because the client takes nextTick as complete.
TEST_F(WorldServerTest, ABatchStopsAtTheCommandThatPassesFiveHundredBytes)
{
    StartLoadedGame({501});
    WorldServerNetworkClient& client = HostSide(0);
    client.lastAckedTick = 10;
    client.lastAckTime = RealTime::GetElapsedMilliseconds();
    AddToHistory(20, 300);
    AddToHistory(30, 250);
    // Of the tick where the walk stopped: it goes too.
    AddToHistory(30, 10);
    AddToHistory(40, 10);
    RunTickAt(50);
    ASSERT_TRUE(host.Pump([&] { return Batches().size() == 1; }));
    EXPECT_EQ(30, Batches()[0]->nextTick);
    EXPECT_EQ(3, Batches()[0]->ReadCommands().Count());
}

TEST_F(WorldServerTest, ATickPastTheHostsIsNeverTakenAsAcknowledgedAndEndsNoBatchBeforeItBegins)
{
    StartLoadedGame({501});
    WorldServerNetworkClient& client = HostSide(0);
    RunTickAt(50);
    AddCommandsAckPacket ack;
    ack.tick = 9000;
    host.Send(*clients[0], ack);
    ASSERT_TRUE(host.Pump([&] { return host.HasLineStartingWith("*** Ignoring a tick past the host's."); }));
    EXPECT_TRUE(host.HasLine("*** Ignoring a tick past the host's. { SocketUid:0 , Tick:9000 , HostTick:50 }"));
    // The client's own acknowledgement of the batch of tick 50 may have come first.
    EXPECT_GE(50, client.lastAckedTick);

    // A loaded state told before the world ran holds a tick the host has not reached: the client has
    // everything up to now.
    client.lastAckedTick = 9000;
    AddToHistory(55, 10);
    RunTickAt(60);
    ASSERT_TRUE(host.Pump([&] { return !Batches().empty() && Batches().back()->nextTick == 60; }));
    // The command of tick 55 is in the history but is not sent: a client whose acknowledged tick
    // lies ahead is treated as up to date, and the batch just moves it on to tick 60.
    EXPECT_EQ(0, Batches().back()->ReadCommands().Count());
    EXPECT_TRUE(host.Asserts().empty()) << testing::PrintToString(host.Asserts());
}

// Pruning goes by the lowest acknowledged tick among joined clients. With 100 and 140 that is 100:
// the command of tick 90 goes, while the one of tick 100 itself stays.
TEST_F(WorldServerTest, TheHistoryKeepsWhatTheSlowestClientStillNeeds)
{
    StartLoadedGame({501, 502});
    for (int32_t tick : {90, 100, 120, 140})
        AddToHistory(tick, 4);
    HostSide(0).lastAckedTick = 100;
    HostSide(1).lastAckedTick = 140;
    RunTickAt(145);
    EXPECT_EQ((std::vector<int32_t>{100, 120, 140}), HistoryTicks());

    // A joined client that has acknowledged nothing holds everything.
    HostSide(1).lastAckedTick = -1;
    RunTickAt(150);
    EXPECT_EQ((std::vector<int32_t>{100, 120, 140}), HistoryTicks());

    // With no client joined nothing is kept.
    HostSide(0).hasJoined = false;
    HostSide(1).hasJoined = false;
    RunTickAt(155);
    EXPECT_TRUE(HistoryTicks().empty());
}

// Tick 500 falls on the checksum interval of 500, so the host adds a validation command of its
// own. It must travel in the same batch, behind the player's command of that tick, and carries
// player index -1 because no player gave it.
TEST_F(WorldServerTest, AValidationGoesOutWithTheCommandsOfItsTick)
{
    host.setup.ChecksumParams.interval = 500;
    StartLoadedGame({501});
    HostSide(0).lastAckedTick = 495;
    HostSide(0).lastAckTime = RealTime::GetElapsedMilliseconds();
    AddToHistory(500, 4);
    RunTickAt(500);
    ASSERT_TRUE(host.Pump([&] { return !Batches().empty(); }));
    QueuedCommands& commands = Batches().back()->ReadCommands();
    ASSERT_EQ(2, commands.Count());
    const QueuedCommand& validation = **(++commands.Begin());
    EXPECT_EQ(CommandId::ValidateChecksum, validation.GetCommand()->GetCommandId());
    EXPECT_EQ(500, validation.Tick());
    EXPECT_EQ(-1, validation.PlayerIndex());
}

TEST_F(WorldServerTest, ARejoinGetsTheWorldBeforeTheOthersHearOfIt)
{
    host.setup.ChecksumParams.rejoin = true;
    host.setup.ChecksumParams.quick = true;
    StartLoadedGame({501, 502});
    RunTickAt(40);
    clients[1]->enet.DisconnectNow();
    // The host has to notice the lost connection first; a tick run before that would have no
    // reason to hand over the hero.
    ASSERT_TRUE(host.Pump([&] { return !host.server.GetLobby().playerSlots.Slot(1)._serverState._hasSocket; }));
    // The next tick hands the left player's hero to its computer player.
    RunTickAt(41);
    const QueuedCommand& handOver = *host.server.GetCommandHistory().Front();
    EXPECT_EQ(CommandId::TogglePlayerHeroDisconnectedAiEnabled, handOver.GetCommand()->GetCommandId());
    EXPECT_EQ(1, handOver.PlayerIndex());
    EXPECT_EQ(41, handOver.Tick());

    // With the secret of the seat, as the player's client keeps it.
    TestMatchHost::Client& rejoining = host.Connect();
    JoinGameRequestPacket request;
    TestMatchHost::FillRequest(request, 502, "Player1");
    // The secret comes from the reply to the player's first join, so the new connection can claim
    // the seat that the old one held.
    request.seatSecret = clients[1]->Of<JoinGameReplyPacket>()[0]->seatSecret;
    host.Send(rejoining, request);
    ASSERT_TRUE(host.Pump([&] { return rejoining.CountOf(WorldPacketId::JoinGameReply) == 1; }));
    JoinGameReplyPacket* reply = rejoining.Of<JoinGameReplyPacket>()[0];
    ASSERT_NE(nullptr, reply);
    EXPECT_EQ(JoinGameResult::Success, reply->result);
    ASSERT_TRUE(host.Pump([&] { return rejoining.CountOf(WorldPacketId::PlayerEvent) > 0; }));
    // Packet ids in the order of arrival. The world state must come before the player event, since
    // the event is about a match the client does not know until then.
    std::vector<WorldPacketId> order;
    for (const PooledPacket& packet : rejoining.received)
        order.push_back(packet->id);
    const auto state = std::find(order.begin(), order.end(), WorldPacketId::SetupWorldWithServerState);
    const auto event = std::find(order.begin(), order.end(), WorldPacketId::PlayerEvent);
    ASSERT_NE(order.end(), state);
    EXPECT_LT(state, event);
    const SetupWorldWithServerStatePacket& setupPacket = *rejoining.Of<SetupWorldWithServerStatePacket>()[0];
    EXPECT_TRUE(setupPacket.shouldSkipLoading);
    EXPECT_LT(0, setupPacket.WorldByteCount());
    EXPECT_EQ(PlayerEventType::Rejoined, rejoining.Of<PlayerEventPacket>()[0]->eventType);
    EXPECT_TRUE(host.HasLine("Game is already started. Sending necessary rejoin packets to SocketUid:2 , Tick:41"));
    EXPECT_TRUE(host.HasLine("ForceValidateChecksum { quick:true , save:false }"));
    // The new connection has socket id 2, as ids 0 and 1 went to the first two clients, yet it
    // sits in the player's old slot 1.
    EXPECT_EQ(1, host.server.GetLobby().playerSlots.FindSlotIndexBySocketUid(2));
}

// One row of the pause test: the state before the requests, the requests, and what must come of
// them.
struct PauseCase
{
    // Becomes the last part of the test's name, so it must be unique among the rows and made of
    // letters and digits.
    const char* name;
    bool infinitePauses;
    int32_t pausesLeft;
    bool startPaused;
    // The requests in order; each sent PausedChanged carries the count left after it.
    std::vector<bool> requests;
    // One entry for each packet sent. A refused or ignored request sends none, so this list can be
    // shorter than the requests.
    std::vector<int32_t> sentCounts;
    bool endsPaused;
    // The log line a refusal must leave, or null where no request is refused.
    const char* refusal;
};

class WorldServerPauseTest : public WorldServerTest, public testing::WithParamInterface<PauseCase>
{
};

TEST_P(WorldServerPauseTest, PauseRequests)
{
    const PauseCase& test = GetParam();
    host.setup.InfiniteClientPauses = test.infinitePauses;
    StartLoadedGame({501});
    IPlayer& player = *host.server.GetServerWorld().Players().GetPlayer(0)->IPlayer();
    if (test.startPaused)
    {
        // Getting into the paused state costs a pause too, so one is granted here. The row's own
        // count is set afterwards and is not touched by it.
        player.pauseAvailableCount = 1;
        host.server.ChangePaused(0, true);
        ASSERT_TRUE(host.Pump([&] { return clients[0]->CountOf(WorldPacketId::PausedChanged) == 1; }));
    }
    player.pauseAvailableCount = test.pausesLeft;
    // The packet from the pause above has already arrived. Counting from here keeps it out of the
    // comparison.
    const size_t before = clients[0]->CountOf(WorldPacketId::PausedChanged);
    for (bool request : test.requests)
        host.server.ChangePaused(0, request);
    ASSERT_TRUE(host.Pump(
        [&] { return clients[0]->CountOf(WorldPacketId::PausedChanged) >= before + test.sentCounts.size(); }));
    // The wait above ends as soon as enough packets are there, at once if none are expected. These
    // 30 ms let a surplus one arrive and fail the comparison.
    host.Pump([] { return false; }, 0, 30ms);
    std::vector<int32_t> counts;
    const std::vector<PausedChangedPacket*> sent = clients[0]->Of<PausedChangedPacket>();
    for (size_t i = before; i < sent.size(); ++i)
        counts.push_back(sent[i]->remainingPauseCount);
    EXPECT_EQ(test.sentCounts, counts);
    EXPECT_EQ(test.endsPaused, host.server.IsPaused());
    if (test.refusal != nullptr)
    {
        EXPECT_TRUE(host.HasLine(test.refusal));
    }

    // A paused host serves the network but runs no tick.
    const int32_t tick = host.server.GetServerWorld().GetTick();
    host.server.Update(4);
    EXPECT_EQ(test.endsPaused ? tick : tick + 4, host.server.GetServerWorld().GetTick());
    host.server.ChangePaused(0, false);
}

// In the repeated request's row, 2 pauses are left: the first request takes one and sends 1, the
// second finds the game already paused, costs nothing and sends nothing. In the last row the game
// starts paused with 0 left, and unpausing still works and sends 0.
INSTANTIATE_TEST_SUITE_P(Cases, WorldServerPauseTest,
                         testing::Values(PauseCase{"APauseCostsOne", false, 3, false, {true}, {2}, true, nullptr},
                                         PauseCase{"NoneLeftIsRefused",
                                                   false,
                                                   0,
                                                   false,
                                                   {true},
                                                   {},
                                                   false,
                                                   "No more pause requests available for player : Player0"},
                                         PauseCase{
                                             "InfinitePausesCostNothing", true, 0, false, {true}, {0}, true, nullptr},
                                         PauseCase{"ARepeatedRequestIsIgnored",
                                                   false,
                                                   2,
                                                   false,
                                                   {true, true},
                                                   {1},
                                                   true,
                                                   "Already paused or unpaused. Ignoring ChangePaused."},
                                         PauseCase{"UnpausingIsFree", false, 0, true, {false}, {0}, false, nullptr}),
                         [](const testing::TestParamInfo<PauseCase>& info) { return info.param.name; });

TEST_F(WorldServerTest, PauseRequestsWithoutASeatOrBeforeTheGameAreRefused)
{
    ASSERT_TRUE(host.Start(TestMatchHost::GivenSeatsLobby({501})));
    // No client has connected yet, so 7 belongs to nobody. The later request comes from a joined
    // client and is refused because the game has not started.
    host.server.ChangePaused(7, true);
    EXPECT_TRUE(host.HasLine("ChangePaused failed. SocketUid is not valid:7"));
    TestMatchHost::Client& client = host.Connect();
    ASSERT_NE(nullptr, host.Join(client, 501, "Player0"));
    host.server.ChangePaused(0, true);
    EXPECT_TRUE(host.HasLine("ChangePaused failed. not IsInGame."));
    EXPECT_FALSE(host.server.IsPaused());
}
}

// The capacity limits how far one client can hold back pruning. The first client, at 85, still
// needs all four commands, one more than the 3 allowed; the second, at 140, is not the cause and
// stays.
TEST_F(WorldServerTest, AClientThatHoldsTheHistoryPastItsCapacityIsDroppedAndTheHistoryPruned)
{
    host.setup.CommandHistoryCapacity = 3;
    StartLoadedGame({501, 502});
    for (int32_t tick : {90, 100, 120, 140})
        AddToHistory(tick, 4);
    HostSide(0).lastAckedTick = 85;
    HostSide(1).lastAckedTick = 140;
    RunTickAt(145);
    // The client that needs all four is let go, to come back with the world's state.
    EXPECT_TRUE(HostSide(0).isDropped);
    EXPECT_FALSE(HostSide(0).hasJoined);
    EXPECT_TRUE(host.HasLineStartingWith("Server dropping client: behind the 3 commands the host keeps."));
    EXPECT_FALSE(HostSide(1).isDropped);
    ASSERT_TRUE(host.Pump([&] { return host.server.GetNetwork().FindClient(0) == nullptr; }));
    RunTickAt(150);
    // What the client left needs, and the command that gives the dropped player's hero to itself.
    const std::vector<int32_t> ticks = HistoryTicks();
    ASSERT_FALSE(ticks.empty());
    // With the slow client gone the lowest acknowledged tick is 140, so everything before it is
    // pruned and that command becomes the first.
    EXPECT_EQ(140, ticks.front());
    EXPECT_LE(ticks.size(), 3u) << testing::PrintToString(ticks);
}

TEST_F(WorldServerTest, AWorldThatDidNotLoadStartsNoGameAndItsClientsAreTold)
{
    host.setup.WorldGameModeId = "Fen_NoSuchMode";
    ASSERT_TRUE(host.Start(TestMatchHost::GivenSeatsLobby({501})));
    TestMatchHost::Client& client = host.Connect();
    ASSERT_NE(nullptr, host.Join(client, 501, "Player0"));
    EXPECT_FALSE(host.server.StartGame());
    EXPECT_FALSE(host.server.IsGameStarted());
    EXPECT_TRUE(host.server.HasStartFailed());
    // Asked again, it changes nothing and says nothing more.
    const size_t errors = host.Errors().size();
    EXPECT_FALSE(host.server.StartGame());
    EXPECT_EQ(errors, host.Errors().size());
    EXPECT_FALSE(host.HasLine("WorldServer StartGame complete!"));
    ASSERT_TRUE(host.Pump([&] { return client.CountOf(WorldPacketId::Kick) == 1; }));
    EXPECT_EQ(KickReason::GameFailedToStart, client.Of<KickPacket>()[0]->reason);
    // No client was told to load a world the host has not.
    EXPECT_EQ(0u, client.CountOf(WorldPacketId::SetupWorldWithNewGame));
    // Kept in a variable so that the search below takes its begin and end from the same vector.
    const std::vector<std::string> reported = host.Errors();
    EXPECT_NE(std::find(reported.begin(), reported.end(),
                        "WorldServer StartGame failed: the world of game mode Fen_NoSuchMode did not load. The match "
                        "does not start."),
              reported.end())
        << testing::PrintToString(reported);
    // The host can still be updated after a failed start, but its world must stay at the same tick
    // through all ten updates.
    const int32_t tick = host.server.GetServerWorld().GetTick();
    for (int32_t step = 0; step < 10; ++step)
        host.server.Update(1);
    EXPECT_EQ(tick, host.server.GetServerWorld().GetTick());
    EXPECT_TRUE(host.Asserts().empty()) << testing::PrintToString(host.Asserts());
}
