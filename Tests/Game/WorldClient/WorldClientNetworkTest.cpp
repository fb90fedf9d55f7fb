/*
 * Runs the client's network layer over real ENet connections on the loopback address, with a test
 * host as the far end and a fake match client that records handled packets and teardowns. Most
 * tests call Join first, which leaves the join request as the first entry of farReceived, then
 * send from either end and let Pump run frames until the expected effect shows. The connection has
 * its own thread, so results are waited for with a deadline and the log is read under a lock. The
 * fixture's destructor disconnects and then checks that no pooled packet is left.
 */
#include "Game/WorldClient/WorldClientNetwork.h"

#include "Core/Math/RandomStream.h"
#include "Game/Debug/DebugLatency.h"
#include "Game/Debug/EventCapture.h"
#include "Game/Entity/EntityDefSystem.h"
#include "Game/Network/Packets/AddCommandsAckPacket.h"
#include "Game/Network/Packets/ChangePausedPacket.h"
#include "Game/Network/Packets/JoinGameRequestPacket.h"
#include "Game/Network/Packets/PlayerEventPacket.h"
#include "Game/Network/Packets/StartGamePacket.h"
#include "Support/EventCaptureFile.h"
#include "Support/FakeMatchClient.h"
#include "Support/MatchPacketSystems.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingGameSlots.h"
#include "Support/ScopedTempFolder.h"
#include "Support/ScopedTestClock.h"
#include "Support/TestENetHost.h"
#include "Support/WaitUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;
using namespace std::chrono_literals;

std::vector<uint8_t> FileBytes(const std::string& path)
{
    // A file that cannot be opened gives an empty vector, which FirstLoggedPacket turns into an
    // empty packet, so the comparison in the test fails.
    std::ifstream stream(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

// The first packet of a packet log: its channel (int32), byte count (int32) and bytes, behind the
// file's int32 2.
std::vector<uint8_t> FirstLoggedPacket(const std::vector<uint8_t>& log, int32_t& channel)
{
    // Twelve bytes are the three int32 values in front of the first packet's bytes. With fewer,
    // channel keeps the caller's value.
    if (log.size() < 12 || log[0] != 2)
        return {};
    channel = log[4];
    // The values are little-endian and only the two low bytes of the count are read, enough for
    // packets up to 65535 bytes: the bytes 44 and 1 give 44 + 256 = 300.
    const size_t count = log[8] | log[9] << 8;
    // A log cut off inside the packet gives no bytes rather than a part of them.
    if (log.size() < 12 + count)
        return {};
    return std::vector<uint8_t>(log.begin() + 12, log.begin() + 12 + static_cast<std::ptrdiff_t>(count));
}

// Entries of a folder of /proc/self: the process's threads or open files.
int32_t EntryCount(const char* folder)
{
    DIR* directory = opendir(folder);
    if (directory == nullptr)
        return -1;
    // The count includes the "." and ".." entries and, for the open files, the descriptor of this
    // very listing. They are in the count before and after alike, so only the comparison of two
    // counts means something.
    int32_t count = 0;
    while (readdir(directory) != nullptr)
        ++count;
    // Left open, the directory would itself show up as one more file in the next count.
    closedir(directory);
    return count;
}

// Joins a network under test to a fake client and a far end in the same process. The client's
// setup is filled in by hand, so a test can change a field before it connects.
class WorldClientNetworkTest : public testing::Test
{
protected:
    WorldClientNetworkTest()
    {
        WorldClientSetupParams& setup = client.setupParams;
        setup.SetupType = WorldClientSetupType::JoinGame;
        // The id does not fit in 32 bits, so a join request that cut it short would fail the
        // comparison.
        setup.GameId = 9007199254740993;
        setup.Password = "hunter2-secret";
        setup.player.accountId = 4242;
        setup.player.playerName.Append("Orrin");
        setup.player.playerLevel = 12;
        setup.HasConnection = true;
        setup.connectionTimeoutSeconds = 5.0f;
        client.isSetup = true;
        // The network holds a reference to the client and the client a pointer back. The pointer
        // can only be set here, once both members exist.
        client.network = &network;
        // The global stream is replaced for the length of a test and put back in the destructor,
        // since this one dies with the fixture.
        previousStream = g_randomStream;
        g_randomStream = &stream;
    }

    ~WorldClientNetworkTest() override
    {
        // Disconnecting comes first: the pool count below is only meaningful once the network has
        // let go of the packets it held.
        network.Disconnect();
        g_randomStream = previousStream;
        EXPECT_EQ(0u, packets.PacketPoolOfScope().ObjectCount());
    }

    // The log so far, read under the capture's lock: the network thread logs too.
    Strings Lines()
    {
        const std::lock_guard<std::mutex> guard(output.Hook().recordLock);
        // The returned copy is complete before the guard releases the lock, so callers can walk it
        // while the network thread goes on logging.
        return output.PrintedLines();
    }
    bool HasLine(const std::string& line) { return Count(Lines(), line) > 0; }
    static int32_t Count(const Strings& lines, const std::string& line)
    {
        return static_cast<int32_t>(std::count(lines.begin(), lines.end(), line));
    }

    // One frame of both ends until condition holds.
    template <typename Condition>
    bool Pump(Condition&& condition, std::chrono::milliseconds deadline = 5s)
    {
        // The condition is tested after each frame, so it sees what that frame delivered. The
        // result tells whether it held before the deadline.
        return WaitUntil(
            [&] {
                // Taking the packets empties the far end's list, so they are gathered in
                // farReceived, which keeps growing until a test clears it.
                const std::vector<TestENetHost::Received> taken = far.TakeReceived();
                farReceived.insert(farReceived.end(), taken.begin(), taken.end());
                network.Update();
                network.ProcessReceivedPackets();
                return condition();
            },
            deadline);
    }

    // Connected, with the join request at the far end.
    void Join()
    {
        network.Connect("127.0.0.1", far.Port());
        // All three are needed: either end can see the connection before the other, and the
        // request arrives later still. A test that joins again must clear farReceived first, or an
        // old request would satisfy the wait.
        ASSERT_TRUE(Pump([&] { return network.IsConnected() && !farReceived.empty() && far.IsPeerConnected(); }));
    }

    // A chance of 1 loses every packet that may be lost and 0 loses none. The delays are in the
    // units of ScopedTestClock's Advance, so a test can step exactly to the moment a packet falls
    // due.
    void EnableLatency(float lostChance, int32_t minDelay, int32_t maxDelay)
    {
        latency.isEnabled.SetValue(true);
        latency.lostChance.SetValue(lostChance);
        latency.minDelay.SetValue(minDelay);
        latency.maxDelay.SetValue(maxDelay);
    }

    std::vector<WorldPacketId> HandledIds() const
    {
        std::vector<WorldPacketId> ids;
        for (const FakeMatchClient::HandledPacket& handled : client.handledPackets)
            ids.push_back(handled.id);
        return ids;
    }

    // A player event of the host, told apart by the name.
    std::vector<uint8_t> PlayerEventBytes(const char* name)
    {
        PlayerEventPacket event;
        event.eventType = PlayerEventType::Joined;
        event.playerName.Append(name);
        return packets.Frame(event);
    }

    std::vector<std::string> HandledPlayerNames() const
    {
        std::vector<std::string> names;
        for (const FakeMatchClient::HandledPacket& handled : client.handledPackets)
        {
            for (const RecordingArchive::Entry& field : handled.fields)
            {
                // Packets without such a field add nothing, so the names of player events can be
                // compared even when other packets were handled among them.
                if (field.label == "playerName")
                    names.push_back(field.value);
            }
        }
        return names;
    }

    // Members are destroyed in reverse order. The output capture and the packet systems come first
    // and the network last, so the network goes before everything it refers to or logs through.
    OutputCapture output;
    MatchPacketSystems packets;
    RecordingGameSlots slots;
    RandomStream stream;
    RandomStream* previousStream = nullptr;
    TestENetHost far;
    // What the far end received, as the frames took it over.
    std::vector<TestENetHost::Received> farReceived;
    EventCapture eventCapture;
    DebugLatency latency{"Debug-ClientLatency"};
    FakeMatchClient client;
    WorldClientNetwork network{client, eventCapture, latency};
};
} // namespace

TEST_F(WorldClientNetworkTest, ConnectingSendsAJoinRequestWithTheSetupsFieldsAndNoPasswordInTheLog)
{
    ASSERT_NE(0, far.Port());
    Join();
    // Exactly one packet: connecting sends the join request and nothing beside it.
    ASSERT_EQ(1u, farReceived.size());
    EXPECT_EQ(kReliablePacketChannel, farReceived[0].channel);
    const PooledPacket packet = packets.Receive(farReceived[0].bytes);
    ASSERT_NE(nullptr, packet);
    ASSERT_EQ(WorldPacketId::JoinGameRequest, packet->id);
    const auto& request = static_cast<const JoinGameRequestPacket&>(*packet);
    EXPECT_EQ(9007199254740993, request.gameId);
    EXPECT_STREQ("hunter2-secret", request.password.GetBuffer());
    EXPECT_EQ(4242, request.playerDetails.accountId);
    EXPECT_STREQ("Orrin", request.playerDetails.playerName.GetBuffer());
    EXPECT_EQ(12, request.playerDetails.playerLevel);
    EXPECT_EQ(1, request.compileFlags);
    EXPECT_EQ(g_entityDefSystem->GetCombinedChecksum(), request.entityDefSystemChecksum);

    const std::string port = std::to_string(far.Port());
    // The timeout in this line is the fixture's 5 seconds, taken from the setup.
    EXPECT_TRUE(HasLine("Connecting to server { HostName:127.0.0.1 , Port:" + port +
                        " , ChannelCount:2 , IncBandwidth:0 , OutBandwidth:0 , Timeout:5.000000 }"));
    EXPECT_TRUE(HasLine("Client peer connected to 127.0.0.1:" + port));
    EXPECT_TRUE(HasLine("Sending Packet : JoinGameRequest"));
    // Looks for the first part of the password only, so a shortened print of it would be found as
    // well.
    for (const std::string& line : Lines())
        EXPECT_EQ(std::string::npos, line.find("hunter2")) << line;
    EXPECT_TRUE(output.IsClean());
}

TEST_F(WorldClientNetworkTest, PacketsTravelBothWaysOnTheirChannelsAndTheReliableOnesInOrder)
{
    Join();
    const Strings names = {"a", "b", "c", "d", "e", "f"};
    for (const std::string& name : names)
        ASSERT_TRUE(far.SendBytes(PlayerEventBytes(name.c_str()), kReliablePacketChannel));
    ASSERT_TRUE(far.SendBytes(packets.FrameEmptyCommandBatch(5), kUnsequencedPacketChannel));
    // The extra one is the command batch.
    ASSERT_TRUE(Pump([&] { return client.handledPackets.size() == names.size() + 1; }));
    // Only the six events are compared in order. The batch travels on the other channel and may be
    // handled anywhere among them.
    EXPECT_EQ(names, HandledPlayerNames());
    const std::vector<WorldPacketId> ids = HandledIds();
    EXPECT_EQ(1, std::count(ids.begin(), ids.end(), WorldPacketId::AddCommands));

    ChangePausedPacket pause;
    pause.newIsPaused = true;
    AddCommandsAckPacket ack;
    ack.tick = 40;
    network.SendPacket(pause, true);
    network.SendPacket(ack, false);
    ChangePausedPacket resume;
    network.SendPacket(resume, true);
    // Four packets are the join request and the three sent above.
    ASSERT_TRUE(Pump([&] { return farReceived.size() == 4; }));
    std::vector<std::pair<int32_t, WorldPacketId>> arrived;
    // Starts at 1 to leave out the join request.
    for (size_t i = 1; i < farReceived.size(); ++i)
        arrived.push_back({farReceived[i].channel, packets.Receive(farReceived[i].bytes)->id});
    // Looked up without regard to position, because order is not kept between the two channels.
    const std::vector<std::pair<int32_t, WorldPacketId>> sent = {
        {0, WorldPacketId::ChangePaused}, {1, WorldPacketId::AddCommandsAck}, {0, WorldPacketId::ChangePaused}};
    EXPECT_EQ(sent.size(), arrived.size());
    for (const auto& expected : sent)
        EXPECT_NE(arrived.end(), std::find(arrived.begin(), arrived.end(), expected));
    // Each of the two reliable packets leaves a line in the log, the acknowledgement none.
    EXPECT_EQ(2, Count(Lines(), "Sending Packet : ChangePaused"));
    EXPECT_EQ(0, Count(Lines(), "Sending Packet : AddCommandsAck"));
    EXPECT_TRUE(output.IsClean());
}

// The same loss of the host is played twice. Before the game starts it ends the match; once
// started, the client stays set up and only the signal tells of it.
TEST_F(WorldClientNetworkTest, TheHostLeavingTearsDownAnUnstartedMatchAndOnlySignalsAStartedOne)
{
    const struct
    {
        bool isGameStarted;
        Strings teardowns;
    } cases[] = {{false, {"Disconnected"}}, {true, {}}};
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.isGameStarted);
        // The first case leaves the client torn down, so its state and its records are put back
        // before the second.
        client.isSetup = true;
        client.isGameStarted = entry.isGameStarted;
        client.teardownContexts.clear();
        slots.signals.clear();
        Join();
        far.DisconnectPeer();
        ASSERT_TRUE(Pump([&] { return !network.IsConnected(); }));
        EXPECT_EQ(std::vector<GameSignalType>{GameSignalType::Disconnected}, slots.Types());
        EXPECT_EQ(entry.teardowns, client.teardownContexts);
        // Torn down exactly when the game had not started.
        EXPECT_EQ(!entry.isGameStarted, !client.isSetup);
        // The thread ended with the peer; what is left of it goes now.
        network.Disconnect();
        EXPECT_FALSE(network.GetThread().IsConnectingOrConnected());
        // Without this, the next Join would take the old request for its own.
        farReceived.clear();
    }
    EXPECT_TRUE(output.IsClean());
}

TEST_F(WorldClientNetworkTest, APortWithoutAHostFailsToConnectOnceWithinTheTimeout)
{
    // Well under the 4 seconds waited below, which in turn are under ENet's own minimum, so only
    // this setting can end the attempt in time.
    client.setupParams.connectionTimeoutSeconds = 1.0f;
    const int32_t port = TestENetHost::UnusedPort();
    network.Connect("127.0.0.1", port);
    // ENet's own limits would wait at least 5 seconds.
    ASSERT_TRUE(Pump([&] { return !client.isSetup; }, 4s));
    // Nothing more arrives afterwards.
    for (int32_t i = 0; i < 20; ++i)
        network.Update();
    // Counted after twenty further updates, so a second report of the same failure would show.
    ASSERT_EQ(1u, slots.signals.size());
    EXPECT_EQ(GameSignalType::ConnectFailed, slots.signals[0].Type());
    EXPECT_STREQ(("127.0.0.1:" + std::to_string(port)).c_str(), slots.signals[0].text.GetBuffer());
    EXPECT_EQ(Strings{"ConnectFailed"}, client.teardownContexts);
    EXPECT_TRUE(output.IsClean());
}

TEST_F(WorldClientNetworkTest, ANameThatDoesNotResolveFailsAtOnceAndSendsNothing)
{
    // Far beyond the wait below: only a failure without a connection attempt ends in time.
    client.setupParams.connectionTimeoutSeconds = 60.0f;
    // Names under .invalid are reserved and never resolve. The port is the far end's real one, so
    // a connection attempted anyway would raise its connect count.
    network.Connect("no-such-host.invalid", far.Port());
    ASSERT_TRUE(Pump([&] { return !client.isSetup; }, 5s));
    ASSERT_EQ(1u, slots.signals.size());
    EXPECT_EQ(GameSignalType::ConnectFailed, slots.signals[0].Type());
    EXPECT_EQ("no-such-host.invalid:" + std::to_string(far.Port()), slots.signals[0].text.GetBuffer());
    EXPECT_EQ(Strings{"ConnectFailed"}, client.teardownContexts);
    EXPECT_EQ(0, far.ConnectCount());
    EXPECT_TRUE(farReceived.empty());
    EXPECT_TRUE(output.IsClean());
}

// The failure tears the client down as before. Only the signal is held back.
TEST_F(WorldClientNetworkTest, NoSignalIsRaisedWhenTheClientSendsNone)
{
    client.shouldSendGameSignals = false;
    network.Connect("no-such-host.invalid", far.Port());
    ASSERT_TRUE(Pump([&] { return !client.isSetup; }, 5s));
    EXPECT_TRUE(slots.signals.empty());
    EXPECT_EQ(Strings{"ConnectFailed"}, client.teardownContexts);
}

TEST_F(WorldClientNetworkTest, SimulatedLossDropsOnlyUnsequencedPacketsAndHoldsTheOthersUntilDue)
{
    Join();
    ScopedTestClock clock;
    // Every unsequenced packet is lost, and a reliable one waits between 50 and 90.
    EnableLatency(1.0f, 50, 90);
    ASSERT_TRUE(far.SendBytes(packets.FrameEmptyCommandBatch(5), kUnsequencedPacketChannel));
    StartGamePacket start;
    ASSERT_TRUE(far.SendBytes(packets.Frame(start), kReliablePacketChannel));
    // Waits for both packets to be accounted for, the batch as dropped and the start packet as
    // held, before the clock moves.
    ASSERT_TRUE(Pump([&] { return network.GetDroppedPacketCount() == 1 && network.GetDelayedPacketCount() == 1; }));
    // The clock stands still: nothing is due yet.
    EXPECT_TRUE(client.handledPackets.empty());
    // The longest possible delay, so the packet is due whichever delay it drew.
    clock.Advance(90);
    network.ProcessReceivedPackets();
    EXPECT_EQ(std::vector<WorldPacketId>{WorldPacketId::StartGame}, HandledIds());
    EXPECT_EQ(0, network.GetDelayedPacketCount());
    EXPECT_EQ(1, network.GetDroppedPacketCount());
    EXPECT_TRUE(output.IsClean());
}

TEST_F(WorldClientNetworkTest, HeldReliablePacketsAreHandledInTheOrderTheyArrived)
{
    Join();
    ScopedTestClock clock;
    // With delays drawn between 0 and 500, a later packet can draw a shorter one than an earlier
    // packet, and must still wait its turn.
    EnableLatency(0.0f, 0, 500);
    const Strings names = {"first", "second", "third", "fourth"};
    for (const std::string& name : names)
        ASSERT_TRUE(far.SendBytes(PlayerEventBytes(name.c_str()), kReliablePacketChannel));
    // Handled packets count too, since a delay of 0 is due at once and may be over before the last
    // packet arrives.
    ASSERT_TRUE(Pump([&] { return network.GetDelayedPacketCount() + client.handledPackets.size() == names.size(); }));
    clock.Advance(500);
    network.ProcessReceivedPackets();
    EXPECT_EQ(names, HandledPlayerNames());
}

TEST_F(WorldClientNetworkTest, AHandlerThatTearsTheClientDownDestroysThePacketsStillHeld)
{
    Join();
    ScopedTestClock clock;
    // Equal limits give all three packets the same delay, so one call finds them all due and the
    // teardown happens in the middle of that work.
    EnableLatency(0.0f, 10, 10);
    client.onPacketHandled = [this](Packet&) { client.Teardown("KickedByServer"); };
    for (const char* name : {"kick", "held", "also held"})
        ASSERT_TRUE(far.SendBytes(PlayerEventBytes(name), kReliablePacketChannel));
    ASSERT_TRUE(Pump([&] { return network.GetDelayedPacketCount() == 3; }));
    clock.Advance(10);
    network.ProcessReceivedPackets();
    EXPECT_EQ(Strings{"kick"}, HandledPlayerNames());
    EXPECT_EQ(Strings{"KickedByServer"}, client.teardownContexts);
    EXPECT_EQ(0, network.GetDelayedPacketCount());
    // Checked here as well as in the fixture's destructor, so it is the teardown inside the
    // handler that gave the packets back, not the later disconnect.
    EXPECT_EQ(0u, packets.PacketPoolOfScope().ObjectCount());
    EXPECT_TRUE(output.IsClean());
}

TEST_F(WorldClientNetworkTest, APacketOfTheClientsKindFromTheHostIsDroppedBeforeAnyHandler)
{
    Join();
    ChangePausedPacket pause;
    ASSERT_TRUE(far.SendBytes(packets.Frame(pause), kReliablePacketChannel));
    // Behind it on the same channel: once this one is handled, the other has been seen.
    ASSERT_TRUE(far.SendBytes(PlayerEventBytes("after"), kReliablePacketChannel));
    ASSERT_TRUE(Pump([&] { return !client.handledPackets.empty(); }));
    // The refused packet reached no handler; it shows only in the log line and the refused count.
    EXPECT_EQ(std::vector<WorldPacketId>{WorldPacketId::PlayerEvent}, HandledIds());
    EXPECT_TRUE(HasLine("*** Ignoring Packet Received. The host does not send it. { PacketId:ChangePaused }"));
    EXPECT_EQ(1, network.GetRefusedPacketCount());
    EXPECT_TRUE(output.IsClean());
}

TEST_F(WorldClientNetworkTest, PacketsArrivingAfterTheClientIsNoLongerSetUpAreIgnored)
{
    Join();
    // Cleared by hand with the connection left up, so the packet still arrives and is turned away
    // on arrival.
    client.isSetup = false;
    ASSERT_TRUE(far.SendBytes(PlayerEventBytes("late"), kReliablePacketChannel));
    // The log line is the sign to wait for, as an ignored packet leaves no handled entry.
    ASSERT_TRUE(Pump([&] {
        return HasLine("*** Ignoring Packet Received. WorldClient no longer setup. { PacketId:PlayerEvent }");
    }));
    EXPECT_TRUE(client.handledPackets.empty());
    EXPECT_TRUE(output.IsClean());
}

TEST_F(WorldClientNetworkTest, SendingWhileNotConnectedIsDroppedWithAWarning)
{
    ChangePausedPacket pause;
    // Leaves only the lines of the send below, so the whole log can be compared with the one
    // warning.
    output.Clear();
    network.SendPacket(pause, true);
    EXPECT_EQ(Strings{"*** WARNING *** SendPacket ignored. Client is not connected. { Packet:ChangePaused }"}, Lines());
    EXPECT_TRUE(output.IsClean());
}

TEST_F(WorldClientNetworkTest, TheCountersFollowTheHostsTotalsAndAResetStartsThemAfresh)
{
    Join();
    ASSERT_TRUE(far.SendBytes(PlayerEventBytes("counted"), kReliablePacketChannel));
    ASSERT_TRUE(Pump([&] { return !client.handledPackets.empty(); }));
    // One more frame, so the counters take in the totals after the event has been handled.
    network.Update();
    // A reference, not a copy: the values read after Reset are those of the same counters.
    const ENetCounters& counters = network.GetCounters();
    EXPECT_GE(counters.GetSentPackets().GetAccumulated(), 1.0f);
    EXPECT_GE(counters.GetReceivedPackets().GetAccumulated(), 1.0f);
    // A packet is longer than one byte, so the byte total must be above the packet total.
    EXPECT_GT(counters.GetReceivedBytes().GetAccumulated(), counters.GetReceivedPackets().GetAccumulated());
    network.Reset();
    EXPECT_EQ(0.0f, counters.GetSentBytes().GetAccumulated());
    EXPECT_FALSE(network.IsConnected());
}

TEST_F(WorldClientNetworkTest, AJoinIsMarkedOnceAndForgottenAtReset)
{
    network.SetJoinedGame("Host A");
    EXPECT_TRUE(network.HasJoinedGame());
    EXPECT_STREQ("Host A", network.GetServerDescription());
    // Joining twice breaks a rule that the network asserts. The capture records the assert, and
    // for that reason this test does not end by expecting clean output.
    network.SetJoinedGame("Host B");
    EXPECT_EQ(Strings{"!hasJoinedGame"}, output.Asserts());
    network.Reset();
    EXPECT_FALSE(network.HasJoinedGame());
    EXPECT_STREQ("", network.GetServerDescription());
}

TEST_F(WorldClientNetworkTest, AHundredConnectionsLeaveNoThreadSocketOrPacket)
{
    // Taken before the first connection. The far end already exists and is in both counts, so a
    // difference can only come from the hundred rounds.
    const int32_t threadsBefore = EntryCount("/proc/self/task");
    const int32_t filesBefore = EntryCount("/proc/self/fd");
    for (int32_t i = 0; i < 100; ++i)
    {
        SCOPED_TRACE(i);
        Join();
        network.Disconnect();
        ASSERT_FALSE(network.GetThread().IsConnectingOrConnected());
        // The far end frees its one peer for the next connection.
        ASSERT_TRUE(WaitUntil([&] { return !far.IsPeerConnected(); }));
        farReceived.clear();
    }
    EXPECT_EQ(threadsBefore, EntryCount("/proc/self/task"));
    EXPECT_EQ(filesBefore, EntryCount("/proc/self/fd"));
    EXPECT_EQ(0u, packets.PacketPoolOfScope().ObjectCount());
    // This line would mean that a thread gave up before the far end had answered its disconnect.
    EXPECT_EQ(0, Count(Lines(), "WARNING: ENET_EVENT_TYPE_DISCONNECT not recieved. prematurely exiting thread."));
    EXPECT_TRUE(output.IsClean());
}

TEST_F(WorldClientNetworkTest, TheNamedLogsAndCapturesRecordTheTrafficUntilTheDisconnect)
{
    const ScopedTempFolder folder;
    WorldClientSetupParams& setup = client.setupParams;
    // The names are set before Join, because the join request is already the first packet the send
    // log must hold.
    setup.SendPacketLogFileName = (folder / "send.plog").c_str();
    setup.ReceivePacketLogFileName = (folder / "receive.plog").c_str();
    setup.NetworkEventCaptureFileName = (folder / "network.ecap").c_str();
    eventCapture.Open((folder / "client.ecap").c_str());
    Join();
    const std::vector<uint8_t> event = PlayerEventBytes("logged");
    ASSERT_TRUE(far.SendBytes(event, kReliablePacketChannel));
    ASSERT_TRUE(Pump([&] { return !client.handledPackets.empty(); }));
    // One sent is the join request and one received is the player event.
    EXPECT_EQ(1u, eventCapture.GetCount(EventCaptureType::PacketSent));
    EXPECT_EQ(1u, eventCapture.GetCount(EventCaptureType::PacketReceived));
    eventCapture.Close();
    // Ends the network thread's recording before the files are read back. The test closes only the
    // capture it opened itself.
    network.Disconnect();

    // Starts at a value that is no channel, so a log that could not be read is not mistaken for
    // the reliable channel, which is 0.
    int32_t channel = -1;
    // The send log must hold the very bytes that reached the far end.
    EXPECT_EQ(farReceived.at(0).bytes, FirstLoggedPacket(FileBytes(setup.SendPacketLogFileName.GetBuffer()), channel));
    EXPECT_EQ(kReliablePacketChannel, channel);
    EXPECT_EQ(event, FirstLoggedPacket(FileBytes(setup.ReceivePacketLogFileName.GetBuffer()), channel));
    const EventCaptureFile networkCapture(setup.NetworkEventCaptureFileName.GetBuffer());
    EXPECT_FALSE(networkCapture.isBroken);
    EXPECT_FALSE(networkCapture.RecordsOf(EventCaptureType::EnetSend).empty());
    EXPECT_FALSE(network.GetThread().GetNetworkEventCapture().IsOpen());
    EXPECT_TRUE(output.IsClean());
}
