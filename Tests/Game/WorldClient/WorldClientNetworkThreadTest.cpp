/*
 * Runs a WorldClientNetworkThread against an ENet host on this machine, from connecting and
 * receiving to disconnecting, capturing and failing. The test body plays the main thread: it asks
 * for a connection, then polls ConsumeEvents, which hands waiting events to a recording handler
 * whose strings are compared with the expected sequence. Log lines are the second kind of
 * evidence, since they show what the network thread did without taking events from its queue.
 * Packets with a counting free callback show when queued packets are destroyed.
 */
#include "Game/WorldClient/WorldClientNetworkThread.h"

#include "Support/EventCaptureFile.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedPlatformSystems.h"
#include "Support/TestENetHost.h"
#include "Support/WaitUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <enet/enet.h>
#include <mutex>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;
using namespace std::chrono_literals;

// Compared as a whole line, spelling included. If this text and the logged one drift apart, the
// reset test fails, while the zero count in the first test passes without checking anything.
const std::string kDisconnectWarning = "WARNING: ENET_EVENT_TYPE_DISCONNECT not recieved. prematurely exiting thread.";

// Flattens callbacks into strings so that one comparison covers kind, channel, payload and order.
// The tests read the list without a lock, which relies on callbacks running inside ConsumeEvents
// on the test's own thread.
class RecordingHandler : public WorldClientNetworkThread::EventHandler
{
public:
    void OnConnected() override { events.push_back("connected"); }
    void OnDisconnected() override { events.push_back("disconnected"); }
    void OnPacketReceived(int32_t channel, ENetPacket& packet) override
    {
        // Packet data has no terminator, so the length bounds the copy. Byte 'a' on channel 0
        // becomes "received 0 a".
        events.push_back("received " + std::to_string(channel) + " " +
                         std::string(reinterpret_cast<const char*>(packet.data), packet.dataLength));
    }

    Strings events;
};

// Shared by all tests in the process, so the fixture's constructor zeroes it; otherwise counts
// would carry over from one test to the next.
int32_t g_freedPacketCount = 0;

void CountFreedPacket(ENetPacket*)
{
    ++g_freedPacketCount;
}

// A packet that counts its destruction.
ENetPacket* CountedPacket()
{
    ENetPacket* packet = enet_packet_create("x", 1, ENET_PACKET_FLAG_RELIABLE);
    // ENet calls this from enet_packet_destroy, so one destroyed packet adds exactly one to the
    // count.
    packet->freeCallback = &CountFreedPacket;
    return packet;
}

class WorldClientNetworkThreadTest : public testing::Test
{
protected:
    WorldClientNetworkThreadTest() { g_freedPacketCount = 0; }
    // Runs before any member is destroyed, so a thread still running after a failed assertion ends
    // while the log, far end and handler exist. Without a thread it just logs the skip.
    ~WorldClientNetworkThreadTest() override { thread.Disconnect(); }

    WorldClientNetworkConnectParams Params(const char* hostName, int32_t port, int32_t timeoutMilliseconds = 5000)
    {
        WorldClientNetworkConnectParams params;
        params.hostName = hostName;
        params.port = port;
        params.timeoutMilliseconds = timeoutMilliseconds;
        return params;
    }

    Strings Lines()
    {
        // The network thread may print at the same moment. The copy is complete before the guard
        // lets go, so callers can search it without the lock.
        const std::lock_guard<std::mutex> guard(output.Hook().recordLock);
        return output.PrintedLines();
    }
    bool HasLine(const std::string& line)
    {
        const Strings lines = Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    // Frames of the main thread until condition holds.
    template <typename Condition>
    bool Consume(Condition&& condition, std::chrono::milliseconds deadline = 5s)
    {
        return WaitUntil(
            [&] {
                // Events are handed over before the condition is tested, so a condition on
                // handler.events sees those of the same pass.
                thread.ConsumeEvents(handler);
                return condition();
            },
            deadline);
    }

    void ConnectToFarEnd()
    {
        thread.Connect(Params("127.0.0.1", far.Port()));
        // The far end takes the connection as its own once the client's acknowledgement arrives.
        ASSERT_TRUE(Consume([&] { return !handler.events.empty() && far.IsPeerConnected(); }));
        ASSERT_EQ(Strings{"connected"}, handler.events);
    }

    // Destruction runs in reverse order: thread goes first and output, which its log lines reach,
    // goes last.
    OutputCapture output;
    TestENetHost far;
    RecordingHandler handler;
    WorldClientNetworkThread thread;
};
} // namespace

TEST_F(WorldClientNetworkThreadTest, EventsReachTheMainThreadInOrderUntilTheHostLeaves)
{
    ConnectToFarEnd();
    EXPECT_GT(thread.GetRoundTripTime(), 0u);
    ASSERT_TRUE(far.SendBytes({'a'}, 0));
    ASSERT_TRUE(far.SendBytes({'b'}, 0));
    // The size counts "connected" too, so 3 means both packets have come. ENet keeps order within
    // a channel but not between channels; sending 'c' on channel 1 before this wait could let it
    // overtake 'b'.
    ASSERT_TRUE(Consume([&] { return handler.events.size() == 3; }));
    ASSERT_TRUE(far.SendBytes({'c'}, 1));
    ASSERT_TRUE(Consume([&] { return handler.events.size() == 4; }));
    far.DisconnectPeer();
    ASSERT_TRUE(Consume([&] { return handler.events.size() == 5; }));
    EXPECT_EQ((Strings{"connected", "received 0 a", "received 0 b", "received 1 c", "disconnected"}), handler.events);
    // Handing over "disconnected" does not prove that the thread function has returned, so its
    // closing log line is awaited separately.
    ASSERT_TRUE(WaitUntil([&] { return HasLine("THREAD END > WorldClientNetworkThread::ThreadFunc."); }));
    // The thread ended with the peer: its handle stays until the disconnect, which is at once.
    EXPECT_TRUE(thread.IsConnectingOrConnected());
    thread.Disconnect();
    EXPECT_FALSE(thread.IsConnectingOrConnected());
    const Strings lines = Lines();
    EXPECT_EQ(1, std::count(lines.begin(), lines.end(), "THREAD BEGIN > WorldClientNetworkThread::ThreadFunc."));
    EXPECT_EQ(1, std::count(lines.begin(), lines.end(), "ENET_EVENT_TYPE_DISCONNECT received"));
    EXPECT_EQ(1, std::count(lines.begin(), lines.end(), "WorldClientNetworkThread::Disconnect BEGIN"));
    EXPECT_EQ(1, std::count(lines.begin(), lines.end(), "WorldClientNetworkThread::Disconnect END"));
    EXPECT_EQ(0, std::count(lines.begin(), lines.end(), kDisconnectWarning));
    EXPECT_EQ(0u, thread.GetTotals().sentBytes);
    EXPECT_TRUE(output.IsClean());
}

TEST_F(WorldClientNetworkThreadTest, APeerThatNeverConfirmsTheDisconnectIsResetAfterASecond)
{
    ConnectToFarEnd();
    // A far end that is not serviced never answers the disconnect request, so Disconnect has to
    // wait out its full confirm time.
    far.SetServicing(false);
    const auto start = std::chrono::steady_clock::now();
    thread.Disconnect();
    // Just a lower bound: a busy machine may take longer, but returning sooner would mean the wait
    // was cut short.
    EXPECT_GE(std::chrono::steady_clock::now() - start, WorldClientNetworkThread::kDisconnectConfirmTime);
    EXPECT_TRUE(HasLine(kDisconnectWarning));
    EXPECT_FALSE(thread.IsConnectingOrConnected());
    far.SetServicing(true);
}

TEST_F(WorldClientNetworkThreadTest, ADisconnectWithoutAThreadOnlySaysSo)
{
    thread.Disconnect();
    EXPECT_EQ(Strings{"WorldClientNetworkThread::Disconnect SKIPPED (no thread handle / not connected)"}, Lines());
    EXPECT_TRUE(output.IsClean());
}

TEST_F(WorldClientNetworkThreadTest, TheNetworkCaptureRecordsPassesAndEventsAndClosesAtDisconnect)
{
    ScopedPlatformSystems platform;
    const std::string path = platform.Folder() / "network.ecap";
    WorldClientNetworkConnectParams params = Params("127.0.0.1", far.Port());
    params.networkEventCaptureFileName = path.c_str();
    thread.Connect(params);
    EXPECT_TRUE(thread.GetNetworkEventCapture().IsOpen());
    ASSERT_TRUE(Consume([&] { return !handler.events.empty(); }));
    // Disconnect closes the capture, so the file is read after this call and not while passes are
    // still being recorded.
    thread.Disconnect();
    EXPECT_FALSE(thread.GetNetworkEventCapture().IsOpen());
    const EventCaptureFile file(path);
    ASSERT_FALSE(file.isBroken);
    const size_t passCount = file.RecordsOf(EventCaptureType::ThreadPass).size();
    EXPECT_GT(passCount, 0u);
    // The records found for the type must agree with the count kept for it. The number itself
    // depends on timing, so no fixed value is expected.
    EXPECT_EQ(passCount, file.counts[static_cast<int32_t>(EventCaptureType::ThreadPass)]);
    EXPECT_GE(file.RecordsOf(EventCaptureType::EnetEvent).size(), 1u);
    // A second disconnect has no thread left.
    thread.Disconnect();
    EXPECT_TRUE(HasLine("WorldClientNetworkThread::Disconnect SKIPPED (no thread handle / not connected)"));
    EXPECT_TRUE(output.IsClean());
}

TEST_F(WorldClientNetworkThreadTest, ANameWithoutAnAddressEndsTheThreadWithAConnectFailure)
{
    // The .invalid domain is reserved and never resolves. The failure arrives as a lone
    // "disconnected" with no "connected" before it, and the far end counts no connection.
    thread.Connect(Params("no-such-host.invalid", far.Port(), 0));
    ASSERT_TRUE(Consume([&] { return !handler.events.empty(); }, 5s));
    EXPECT_EQ(Strings{"disconnected"}, handler.events);
    EXPECT_EQ(0, far.ConnectCount());
    EXPECT_TRUE(output.IsClean());
}

TEST_F(WorldClientNetworkThreadTest, PacketsQueuedAfterTheThreadEndedAreDestroyedUnsentAtDisconnect)
{
    thread.Connect(Params("no-such-host.invalid", far.Port()));
    // Waits on the log instead of Consume, which would hand over the connect failure that must
    // still be queued at the disconnect.
    ASSERT_TRUE(WaitUntil([&] { return HasLine("THREAD END > WorldClientNetworkThread::ThreadFunc."); }));
    for (int32_t i = 0; i < 3; ++i)
        thread.QueuePacket(0, CountedPacket());
    // Nothing has been destroyed yet: the ended thread takes no more packets, so the three wait in
    // the queue until Disconnect.
    EXPECT_EQ(0, g_freedPacketCount);
    thread.Disconnect();
    EXPECT_EQ(3, g_freedPacketCount);
    // The connect failure that was never handed over went with them.
    thread.ConsumeEvents(handler);
    EXPECT_TRUE(handler.events.empty());
}

TEST_F(WorldClientNetworkThreadTest, ReceivedPacketsNotYetHandedOverAreDestroyedAtDisconnect)
{
    ConnectToFarEnd();
    // Connecting may already have counted bytes, so the wait is relative: two payloads of 200
    // bytes raise the total by at least 400. It uses WaitUntil, not Consume, to leave both packets
    // undelivered.
    const uint32_t receivedBefore = thread.GetTotals().receivedBytes;
    ASSERT_TRUE(far.SendBytes(std::vector<uint8_t>(200, 'z'), 0));
    ASSERT_TRUE(far.SendBytes(std::vector<uint8_t>(200, 'y'), 0));
    ASSERT_TRUE(WaitUntil([&] { return thread.GetTotals().receivedBytes >= receivedBefore + 400; }));
    // Taken from ENet on the pass that counted them: the sanitizers' leak check sees the rest.
    thread.Disconnect();
    thread.ConsumeEvents(handler);
    EXPECT_EQ(Strings{"connected"}, handler.events);
}

TEST_F(WorldClientNetworkThreadTest, QueueingWithoutAThreadIsReportedAndThePacketDestroyed)
{
    thread.QueuePacket(0, CountedPacket());
    EXPECT_EQ(Strings{"threadHandle != NULL"}, output.Asserts());
    // QueuePacket owns the packet even when it refuses it, so the caller must not destroy it
    // again.
    EXPECT_EQ(1, g_freedPacketCount);
}

TEST_F(WorldClientNetworkThreadTest, ConnectingTwiceIsReportedAndKeepsTheFirstConnection)
{
    ConnectToFarEnd();
    // The second call must stop at its assertion: the far end's peer is still connected
    // afterwards.
    thread.Connect(Params("127.0.0.1", far.Port()));
    EXPECT_EQ(Strings{"!IsConnectingOrConnected()"}, output.Asserts());
    EXPECT_TRUE(far.IsPeerConnected());
}
