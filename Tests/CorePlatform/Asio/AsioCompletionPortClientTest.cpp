#include "CorePlatform/Asio/AsioCompletionPortClient.h"

#include "Core/Network/MessageConnectionListener.h"
#include "CorePlatform/Asio/AsioCompletionPort.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/RawTestPeer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <dirent.h>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace
{
using Bytes = std::vector<uint8_t>;

struct ClientEvent
{
    AsioCompletionPortClientEventType type;
    Bytes data;

    bool operator==(const ClientEvent& other) const { return type == other.type && data == other.data; }
};

std::ostream& operator<<(std::ostream& stream, const ClientEvent& event)
{
    return stream << ToString(event.type) << "(" << event.data.size() << " bytes)";
}

int OpenDescriptorCount()
{
    DIR* folder = opendir("/proc/self/fd");
    if (folder == nullptr)
        return -1;
    int count = 0;
    while (readdir(folder) != nullptr)
        ++count;
    closedir(folder);
    return count;
}

const ClientEvent kConnected{AsioCompletionPortClientEventType::Connected, {}};
const ClientEvent kConnectFailed{AsioCompletionPortClientEventType::ConnectFailed, {}};
const ClientEvent kDisconnected{AsioCompletionPortClientEventType::Disconnected, {}};
ClientEvent DataEvent(const Bytes& data)
{
    return {AsioCompletionPortClientEventType::Data, data};
}

// Runs on the test's thread, as the owner's listener runs on the main thread.
class RecordingClientListener : public MessageConnectionListener
{
public:
    void OnConnected() override { events.push_back(kConnected); }
    void OnConnectFailed() override { events.push_back(kConnectFailed); }
    void OnDisconnected() override { events.push_back(kDisconnected); }
    void OnData(const uint8_t* data, int32_t size) override
    {
        events.push_back(DataEvent(Bytes(data, data + size)));
        if (onData)
            onData();
    }

    std::vector<ClientEvent> events;
    std::function<void()> onData;
};

// A listener whose accept queue is full: it drops further connection
// requests, so a connect to it stays pending (the requester retrying on its
// own schedule) until the queue has room again.
class FullListener
{
public:
    ~FullListener() { CloseFillers(); }

    // False when the system completes connects to a full queue all the same.
    bool Fill()
    {
        for (int i = 0; i < 16; ++i)
        {
            const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            if (fd < 0)
                return false;
            fillers.push_back(fd);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            address.sin_port = htons(static_cast<uint16_t>(peer.Port()));
            if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0)
                continue;
            pollfd entry{fd, POLLOUT, 0};
            if (errno == EINPROGRESS && poll(&entry, 1, 200) == 0)
                return true;
        }
        return false;
    }

    // Gives up the pending filler and takes the queued ones off the queue.
    bool Release()
    {
        CloseFillers();
        bool accepted = false;
        while (peer.Accept(0))
        {
            accepted = true;
            peer.CloseConnection();
        }
        return accepted;
    }

    RawTestPeer peer{0};

private:
    void CloseFillers()
    {
        for (const int fd : fillers)
            close(fd);
        fillers.clear();
    }

    std::vector<int> fillers;
};

class AsioCompletionPortClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        descriptorCountAtSetUp = OpenDescriptorCount();
        port.Setup();
        client = std::make_unique<AsioCompletionPortClient>(port);
    }

    void TearDown() override { Finish(); }

    // Destroys the client and joins the workers, after which the capture may be read.
    void Finish()
    {
        if (!port.IsSetup())
            return;
        client.reset();
        port.Teardown();
        EXPECT_EQ(0, port.SocketCount());
        EXPECT_TRUE(capture.IsClean());
    }

    AsioCompletionPortClient::ConnectParams ParamsFor(int32_t portNumber) const
    {
        AsioCompletionPortClient::ConnectParams params;
        params.address = IpAddressAndPort(IpAddress::FromOctets(127, 0, 0, 1), portNumber);
        params.disableNagle = true;
        return params;
    }

    // Hands over events until count have arrived; bounded.
    bool PumpUntilEventCount(size_t count, int timeoutMilliseconds = 5000)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
        for (;;)
        {
            client->ProcessQueuedEvents(listener);
            if (listener.events.size() >= count)
                return true;
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Keeps handing over events for a short while, to show that no more come.
    void PumpQuietly() { PumpUntilEventCount(listener.events.size() + 1, 100); }

    bool HasPrint(const std::string& line) const
    {
        const std::vector<std::string>& prints = capture.Prints();
        return std::find(prints.begin(), prints.end(), line + "\n") != prints.end();
    }

    void Send(const Bytes& message) { client->Send(message.data(), static_cast<int32_t>(message.size())); }

    OutputCapture capture;
    PoolRegistryScope poolRegistry;
    AsioCompletionPort port;
    RawTestPeer peer;
    RecordingClientListener listener;
    std::unique_ptr<AsioCompletionPortClient> client;
    int descriptorCountAtSetUp = 0;
};
}

TEST_F(AsioCompletionPortClientTest, MessagesSentWhileConnectingLeaveFirstAndInOrder)
{
    FullListener busy;
    if (!busy.Fill())
        GTEST_SKIP() << "this system completes connects to a full accept queue";
    EXPECT_FALSE(client->IsConnectedOrConnecting());
    client->Connect(ParamsFor(busy.peer.Port()));
    EXPECT_TRUE(client->IsConnectedOrConnecting());
    const Bytes first = RawTestPeer::Payload(3, 1);
    const Bytes second = RawTestPeer::Payload(300, 2);
    Send(first);
    Send(second);
    PumpQuietly();
    EXPECT_TRUE(listener.events.empty());

    // The client's next connection request finds room.
    ASSERT_TRUE(busy.Release());
    ASSERT_TRUE(busy.peer.Accept());
    ASSERT_TRUE(PumpUntilEventCount(1));
    EXPECT_EQ(std::vector<ClientEvent>{kConnected}, listener.events);
    // What the owner sends on seeing Connected comes after what was kept.
    const Bytes third = RawTestPeer::Payload(10, 3);
    Send(third);

    Bytes expected;
    for (const Bytes& message : {first, second, third})
    {
        const Bytes frame = RawTestPeer::Frame(message);
        expected.insert(expected.end(), frame.begin(), frame.end());
    }
    Bytes received;
    ASSERT_TRUE(busy.peer.Receive(expected.size(), received));
    EXPECT_EQ(expected, received);
    EXPECT_TRUE(client->IsConnectedOrConnecting());

    Finish();
    const std::string address = "127.0.0.1:" + std::to_string(busy.peer.Port());
    EXPECT_TRUE(HasPrint("THREAD BEGIN > IOCompletionPortClient::ConnectThreadFunction."));
    EXPECT_TRUE(HasPrint("QorClient connected to " + address + "."));
    EXPECT_TRUE(HasPrint("QorClient disabling nagle algorithm."));
    EXPECT_TRUE(HasPrint("QorClient - OnSocketDeleting."));
    EXPECT_TRUE(HasPrint("THREAD END > IOCompletionPortClient::ConnectThreadFunction."));
}

TEST_F(AsioCompletionPortClientTest, ConnectDropsMessagesSentWhileIdle)
{
    Send(RawTestPeer::Payload(20, 1));
    client->Connect(ParamsFor(peer.Port()));
    ASSERT_TRUE(peer.Accept());
    ASSERT_TRUE(PumpUntilEventCount(1));
    const Bytes answer = RawTestPeer::Payload(5, 9);
    Send(answer);
    Bytes received;
    ASSERT_TRUE(peer.Receive(10, received));
    EXPECT_EQ(RawTestPeer::Frame(answer), received);
    EXPECT_FALSE(peer.Receive(1, received, 50));
}

TEST_F(AsioCompletionPortClientTest, FramesFromThePeerBecomeDataEventsInStreamOrder)
{
    client->Connect(ParamsFor(peer.Port()));
    ASSERT_TRUE(peer.Accept());
    const Bytes first = RawTestPeer::Payload(7, 1);
    const Bytes split = RawTestPeer::Payload(500, 2);
    Bytes packet = RawTestPeer::Frame(first);
    const Bytes empty = RawTestPeer::Frame({});
    packet.insert(packet.end(), empty.begin(), empty.end());
    const Bytes splitFrame = RawTestPeer::Frame(split);
    packet.insert(packet.end(), splitFrame.begin(), splitFrame.begin() + 3);
    ASSERT_TRUE(peer.SendBytes(packet));
    ASSERT_TRUE(PumpUntilEventCount(3));
    ASSERT_TRUE(peer.SendBytes(Bytes(splitFrame.begin() + 3, splitFrame.end())));
    ASSERT_TRUE(PumpUntilEventCount(4));
    EXPECT_EQ((std::vector<ClientEvent>{kConnected, DataEvent(first), DataEvent({}), DataEvent(split)}),
              listener.events);
}

TEST_F(AsioCompletionPortClientTest, PeerClosingGivesOneDisconnectedAndLeavesTheClientIdle)
{
    client->Connect(ParamsFor(peer.Port()));
    ASSERT_TRUE(peer.Accept());
    ASSERT_TRUE(PumpUntilEventCount(1));
    peer.CloseConnection();
    ASSERT_TRUE(PumpUntilEventCount(2));
    PumpQuietly();
    EXPECT_EQ((std::vector<ClientEvent>{kConnected, kDisconnected}), listener.events);
    EXPECT_FALSE(client->IsConnectedOrConnecting());

    // Nothing is left to wait for.
    const auto start = std::chrono::steady_clock::now();
    client->Disconnect();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST_F(AsioCompletionPortClientTest, PeerClosingMidFrameGivesDisconnectedWithoutData)
{
    client->Connect(ParamsFor(peer.Port()));
    ASSERT_TRUE(peer.Accept());
    const Bytes frame = RawTestPeer::Frame(RawTestPeer::Payload(100));
    ASSERT_TRUE(peer.SendBytes(Bytes(frame.begin(), frame.begin() + 60)));
    peer.CloseConnection();
    ASSERT_TRUE(PumpUntilEventCount(2));
    PumpQuietly();
    EXPECT_EQ((std::vector<ClientEvent>{kConnected, kDisconnected}), listener.events);
}

TEST_F(AsioCompletionPortClientTest, LengthAboveTheMaximumGivesOneDisconnected)
{
    port.SetMaxMessageSize(64);
    client->Connect(ParamsFor(peer.Port()));
    ASSERT_TRUE(peer.Accept());
    const Bytes accepted = RawTestPeer::Payload(64);
    Bytes packet = RawTestPeer::Frame(accepted);
    const Bytes refused = RawTestPeer::Frame(RawTestPeer::Payload(65));
    packet.insert(packet.end(), refused.begin(), refused.end());
    ASSERT_TRUE(peer.SendBytes(packet));
    ASSERT_TRUE(PumpUntilEventCount(3));
    PumpQuietly();
    EXPECT_EQ((std::vector<ClientEvent>{kConnected, DataEvent(accepted), kDisconnected}), listener.events);
    Bytes unused;
    EXPECT_TRUE(peer.WaitForClose(unused));
}

TEST_F(AsioCompletionPortClientTest, OwnerThatFallsBehindTheQueueBoundHasItsConnectionClosedOnce)
{
    constexpr uint32_t kBound = 8 * 1024;
    port.SetMaxQueuedBytes(kBound);
    client->Connect(ParamsFor(peer.Port()));
    ASSERT_TRUE(peer.Accept());
    std::vector<Bytes> payloads;
    Bytes packet;
    for (uint8_t i = 0; i < 40; ++i)
    {
        payloads.push_back(RawTestPeer::Payload(1000, i));
        const Bytes frame = RawTestPeer::Frame(payloads.back());
        packet.insert(packet.end(), frame.begin(), frame.end());
    }
    ASSERT_TRUE(peer.SendBytes(packet));
    // The owner hands nothing over meanwhile: the client closes the connection itself.
    Bytes unused;
    ASSERT_TRUE(peer.WaitForClose(unused));

    ASSERT_TRUE(PumpUntilEventCount(3));
    PumpQuietly();
    // The messages kept are the first ones, whole and in order, within the bound; then the end.
    ASSERT_GE(listener.events.size(), 3u);
    const size_t dataCount = listener.events.size() - 2;
    EXPECT_LE(dataCount * 1000, kBound);
    std::vector<ClientEvent> expected = {kConnected};
    for (size_t i = 0; i < dataCount; ++i)
        expected.push_back(DataEvent(payloads[i]));
    expected.push_back(kDisconnected);
    EXPECT_EQ(expected, listener.events);
    const std::vector<std::string>& prints = capture.Prints();
    EXPECT_EQ(1, std::count(prints.begin(), prints.end(),
                            "QorClient closing the connection: the received messages waiting to be handled would "
                            "exceed 8192 bytes.\n"));
}

TEST_F(AsioCompletionPortClientTest, OneMessageLargerThanTheQueueBoundIsStillHandedOver)
{
    port.SetMaxQueuedBytes(100);
    client->Connect(ParamsFor(peer.Port()));
    ASSERT_TRUE(peer.Accept());
    ASSERT_TRUE(PumpUntilEventCount(1));
    const Bytes large = RawTestPeer::Payload(5000, 3);
    ASSERT_TRUE(peer.SendBytes(RawTestPeer::Frame(large)));
    ASSERT_TRUE(PumpUntilEventCount(2));
    EXPECT_EQ((std::vector<ClientEvent>{kConnected, DataEvent(large)}), listener.events);
    EXPECT_TRUE(client->IsConnectedOrConnecting());
}

TEST_F(AsioCompletionPortClientTest, RefusedPortGivesExactlyOneConnectFailedAndDropsKeptMessages)
{
    client->Connect(ParamsFor(RawTestPeer::ClosedPort()));
    // Kept for the attempt, or after it failed for the next one: lost either way.
    Send(RawTestPeer::Payload(12, 1));
    ASSERT_TRUE(PumpUntilEventCount(1));
    PumpQuietly();
    EXPECT_EQ(std::vector<ClientEvent>{kConnectFailed}, listener.events);
    EXPECT_FALSE(client->IsConnectedOrConnecting());

    // Idle again: a new attempt may start.
    client->Connect(ParamsFor(peer.Port()));
    ASSERT_TRUE(peer.Accept());
    ASSERT_TRUE(PumpUntilEventCount(2));
    EXPECT_EQ((std::vector<ClientEvent>{kConnectFailed, kConnected}), listener.events);
    const Bytes later = RawTestPeer::Payload(4, 7);
    Send(later);
    Bytes received;
    ASSERT_TRUE(peer.Receive(9, received));
    EXPECT_EQ(RawTestPeer::Frame(later), received);
    EXPECT_FALSE(peer.Receive(1, received, 50));

    Finish();
    EXPECT_TRUE(HasPrint("QorClient failed to execute connect(): Connection refused"));
    peer.CloseConnection();
    EXPECT_EQ(descriptorCountAtSetUp, OpenDescriptorCount());
}

TEST_F(AsioCompletionPortClientTest, OwnerDisconnectEndsTheConnectionWithoutAnEventAndAllowsANewOne)
{
    client->Connect(ParamsFor(peer.Port()));
    ASSERT_TRUE(peer.Accept());
    ASSERT_TRUE(PumpUntilEventCount(1));
    ASSERT_TRUE(peer.SendBytes(RawTestPeer::Frame(RawTestPeer::Payload(8))));
    // The data may or may not be queued yet; Disconnect drops it either way.
    client->Disconnect();
    EXPECT_FALSE(client->IsConnectedOrConnecting());
    PumpQuietly();
    EXPECT_EQ(std::vector<ClientEvent>{kConnected}, listener.events);
    Bytes unused;
    EXPECT_TRUE(peer.WaitForClose(unused));

    peer.CloseConnection();
    client->Connect(ParamsFor(peer.Port()));
    ASSERT_TRUE(peer.Accept());
    ASSERT_TRUE(PumpUntilEventCount(2));
    EXPECT_EQ((std::vector<ClientEvent>{kConnected, kConnected}), listener.events);
}

TEST_F(AsioCompletionPortClientTest, ListenerMayDisconnectFromInsideAnEvent)
{
    client->Connect(ParamsFor(peer.Port()));
    ASSERT_TRUE(peer.Accept());
    listener.onData = [&] { client->Disconnect(); };
    Bytes packet = RawTestPeer::Frame(RawTestPeer::Payload(3));
    const Bytes second = RawTestPeer::Frame(RawTestPeer::Payload(4));
    packet.insert(packet.end(), second.begin(), second.end());
    ASSERT_TRUE(peer.SendBytes(packet));
    ASSERT_TRUE(PumpUntilEventCount(2));
    PumpQuietly();
    // The second frame was dropped with the queue.
    EXPECT_EQ((std::vector<ClientEvent>{kConnected, DataEvent(RawTestPeer::Payload(3))}), listener.events);
    EXPECT_FALSE(client->IsConnectedOrConnecting());
}

TEST_F(AsioCompletionPortClientTest, DisconnectDuringABlockedConnectReturnsPromptly)
{
    FullListener busy;
    if (!busy.Fill())
        GTEST_SKIP() << "this system completes connects to a full accept queue";

    Send(RawTestPeer::Payload(5));
    client->Connect(ParamsFor(busy.peer.Port()));
    PumpQuietly();
    EXPECT_TRUE(listener.events.empty());
    EXPECT_TRUE(client->IsConnectedOrConnecting());

    const auto start = std::chrono::steady_clock::now();
    client->Disconnect();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_FALSE(client->IsConnectedOrConnecting());
    PumpQuietly();
    EXPECT_TRUE(listener.events.empty());

    Finish();
    EXPECT_TRUE(HasPrint("QorClient failed to execute connect(): Operation canceled"));
}

TEST_F(AsioCompletionPortClientTest, DestroyingAConnectedClientReleasesItsSocket)
{
    client->Connect(ParamsFor(peer.Port()));
    ASSERT_TRUE(peer.Accept());
    ASSERT_TRUE(PumpUntilEventCount(1));
    Send(RawTestPeer::Payload(2000));
    ASSERT_TRUE(peer.SendBytes(RawTestPeer::Frame(RawTestPeer::Payload(30))));
    client.reset();
    Bytes unused;
    EXPECT_TRUE(peer.WaitForClose(unused));
    // Finish also checks that the port has no socket left and the pools no record.
    Finish();
    peer.CloseConnection();
    EXPECT_EQ(descriptorCountAtSetUp, OpenDescriptorCount());
}
