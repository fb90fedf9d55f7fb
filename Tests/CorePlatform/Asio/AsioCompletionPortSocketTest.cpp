#include "CorePlatform/Asio/AsioCompletionPortSocket.h"

#include "CorePlatform/Asio/AsioCompletionPort.h"
#include "CorePlatform/Asio/AsioCompletionPortSocketListener.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/RawTestPeer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace
{
using Bytes = std::vector<uint8_t>;

// Records the callbacks, which arrive on the port's workers.
class RecordingSocketListener : public AsioCompletionPortSocketListener
{
public:
    void OnSocketDeleting(AsioCompletionPortSocket*) override
    {
        std::lock_guard<std::mutex> guard(lock);
        ++deletingCount;
        changed.notify_all();
    }

    void OnSocketDataReceived(AsioCompletionPortSocket*, const uint8_t* payload, int32_t length) override
    {
        std::lock_guard<std::mutex> guard(lock);
        frames.emplace_back(payload, payload + length);
        changed.notify_all();
    }

    void OnSocketDataSent(AsioCompletionPortSocket*, int32_t byteCount) override
    {
        std::lock_guard<std::mutex> guard(lock);
        sentByteCounts.push_back(byteCount);
        changed.notify_all();
    }

    bool WaitForFrames(size_t count, int timeoutMilliseconds = 5000)
    {
        return WaitUntil([&] { return frames.size() >= count; }, timeoutMilliseconds);
    }
    bool WaitForDeleting(int timeoutMilliseconds = 5000)
    {
        return WaitUntil([&] { return deletingCount > 0; }, timeoutMilliseconds);
    }
    bool WaitForSends(size_t count, int timeoutMilliseconds = 5000)
    {
        return WaitUntil([&] { return sentByteCounts.size() >= count; }, timeoutMilliseconds);
    }

    std::vector<Bytes> Frames()
    {
        std::lock_guard<std::mutex> guard(lock);
        return frames;
    }
    std::vector<int32_t> SentByteCounts()
    {
        std::lock_guard<std::mutex> guard(lock);
        return sentByteCounts;
    }
    int DeletingCount()
    {
        std::lock_guard<std::mutex> guard(lock);
        return deletingCount;
    }

private:
    bool WaitUntil(const std::function<bool()>& predicate, int timeoutMilliseconds)
    {
        std::unique_lock<std::mutex> guard(lock);
        return changed.wait_for(guard, std::chrono::milliseconds(timeoutMilliseconds), predicate);
    }

    std::mutex lock;
    std::condition_variable changed;
    std::vector<Bytes> frames;
    std::vector<int32_t> sentByteCounts;
    int deletingCount = 0;
};

// A raw peer and the socket bound to the port on the other end of its connection.
struct BoundConnection
{
    bool Bind(AsioCompletionPort& port, bool postReceive = true)
    {
        const int handle = RawTestPeer::ConnectTo(peer.Port());
        if (handle < 0 || !peer.Accept())
            return false;
        socketHandle = handle;
        socket = port.BindSocket(handle, &listener);
        if (socket == nullptr)
            return false;
        if (postReceive)
            socket->PostReceive();
        return true;
    }

    // Ends the connection from this side unless it has ended already.
    bool Close()
    {
        if (socket != nullptr && listener.DeletingCount() == 0)
            socket->Shutdown();
        socket = nullptr;
        return listener.WaitForDeleting();
    }

    RawTestPeer peer;
    RecordingSocketListener listener;
    AsioCompletionPortSocket* socket = nullptr;
    int socketHandle = -1;
};

class AsioCompletionPortSocketTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        port.Setup();
        ASSERT_TRUE(connection.Bind(port));
    }

    void TearDown() override { Finish(); }

    // Closes the connection and joins the workers, after which the capture may be read.
    void Finish()
    {
        if (!port.IsSetup())
            return;
        EXPECT_TRUE(connection.Close());
        port.Teardown();
        EXPECT_EQ(0, port.SocketCount());
        EXPECT_EQ(1, connection.listener.DeletingCount());
        EXPECT_TRUE(capture.IsClean());
    }

    bool HasPrint(const std::string& line) const
    {
        const std::vector<std::string>& prints = capture.Prints();
        return std::find(prints.begin(), prints.end(), line + "\n") != prints.end();
    }

    static Bytes Join(std::initializer_list<Bytes> parts)
    {
        Bytes all;
        for (const Bytes& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }

    OutputCapture capture;
    PoolRegistryScope poolRegistry;
    AsioCompletionPort port;
    BoundConnection connection;
};

// Long enough for a packet on loopback to have been received and processed.
constexpr int kQuietMilliseconds = 50;
}

TEST_F(AsioCompletionPortSocketTest, EmptyPayloadTravelsAsFiveZeroBytes)
{
    connection.socket->Send(nullptr, 0);
    Bytes received;
    ASSERT_TRUE(connection.peer.Receive(5, received));
    EXPECT_EQ(Bytes(5, 0), received);

    ASSERT_TRUE(connection.peer.SendBytes(Bytes(5, 0)));
    ASSERT_TRUE(connection.listener.WaitForFrames(1));
    EXPECT_EQ(std::vector<Bytes>{Bytes{}}, connection.listener.Frames());
    ASSERT_TRUE(connection.listener.WaitForSends(1));
    EXPECT_EQ(std::vector<int32_t>{5}, connection.listener.SentByteCounts());
}

TEST_F(AsioCompletionPortSocketTest, SeveralFramesInOneReadArriveInOrderWhateverTheMarker)
{
    const Bytes first = RawTestPeer::Payload(100, 1);
    const Bytes second = RawTestPeer::Payload(30, 7);
    // Three frames in 150 bytes, the first with a marker other than 0.
    ASSERT_TRUE(connection.peer.SendBytes(
        Join({RawTestPeer::Frame(first, 0xAB), RawTestPeer::Frame({}), RawTestPeer::Frame(second)})));
    ASSERT_TRUE(connection.listener.WaitForFrames(3));
    EXPECT_EQ((std::vector<Bytes>{first, Bytes{}, second}), connection.listener.Frames());
}

TEST_F(AsioCompletionPortSocketTest, FrameSplitOverThreeReceivesArrivesOnceAfterTheLast)
{
    const Bytes frame = RawTestPeer::Frame(RawTestPeer::Payload(595, 3));
    ASSERT_EQ(600u, frame.size());
    for (size_t part = 0; part < 3; ++part)
    {
        ASSERT_TRUE(connection.peer.SendBytes(Bytes(frame.begin() + part * 200, frame.begin() + (part + 1) * 200)));
        if (part < 2)
        {
            EXPECT_FALSE(connection.listener.WaitForFrames(1, kQuietMilliseconds));
        }
    }
    ASSERT_TRUE(connection.listener.WaitForFrames(1));
    EXPECT_EQ(std::vector<Bytes>{Bytes(frame.begin() + 5, frame.end())}, connection.listener.Frames());
}

TEST_F(AsioCompletionPortSocketTest, StreamCutAtEveryOffsetDeliversEveryFrameWhole)
{
    // Lengths around the header and the 256-byte receive buffer.
    const std::vector<Bytes> payloads = {RawTestPeer::Payload(0), RawTestPeer::Payload(1, 9),
                                         RawTestPeer::Payload(4, 20), RawTestPeer::Payload(251, 40),
                                         RawTestPeer::Payload(300, 60)};
    Bytes stream;
    for (const Bytes& payload : payloads)
    {
        const Bytes frame = RawTestPeer::Frame(payload);
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    for (size_t cut = 0; cut <= stream.size(); ++cut)
    {
        ASSERT_TRUE(connection.peer.SendBytes(Bytes(stream.begin(), stream.begin() + cut)));
        ASSERT_TRUE(connection.peer.SendBytes(Bytes(stream.begin() + cut, stream.end())));
    }
    const size_t expectedCount = (stream.size() + 1) * payloads.size();
    ASSERT_TRUE(connection.listener.WaitForFrames(expectedCount));
    const std::vector<Bytes> frames = connection.listener.Frames();
    ASSERT_EQ(expectedCount, frames.size());
    for (size_t i = 0; i < frames.size(); ++i)
    {
        ASSERT_EQ(payloads[i % payloads.size()], frames[i]) << "frame " << i;
    }
}

TEST_F(AsioCompletionPortSocketTest, PeerClosingMidFrameDeletesTheSocketWithoutAFrame)
{
    const Bytes frame = RawTestPeer::Frame(RawTestPeer::Payload(40));
    ASSERT_TRUE(connection.peer.SendBytes(Bytes(frame.begin(), frame.begin() + 20)));
    connection.peer.CloseConnection();
    ASSERT_TRUE(connection.listener.WaitForDeleting());
    Finish();
    EXPECT_TRUE(connection.listener.Frames().empty());
    const std::string handle = std::to_string(connection.socketHandle);
    const std::vector<std::string>& prints = capture.Prints();
    const auto failed = std::find_if(prints.begin(), prints.end(), [&](const std::string& line) {
        return line.find("GetQueuedCompletionStatus failed. Socket=" + handle + ". End of file") != std::string::npos;
    });
    EXPECT_NE(prints.end(), failed);
    const auto deleting = std::find_if(prints.begin(), prints.end(), [&](const std::string& line) {
        return line.find("Overlapped RefCount == 0. Deleting. Socket=" + handle) != std::string::npos;
    });
    EXPECT_NE(prints.end(), deleting);
    EXPECT_LT(failed, deleting);
}

TEST_F(AsioCompletionPortSocketTest, LengthAboveTheMaximumClosesTheConnectionOnceItsHeaderArrives)
{
    port.SetMaxMessageSize(1000);
    const Bytes accepted = RawTestPeer::Payload(1000);
    // Only the header of the long frame is sent: the close must not wait for its bytes.
    ASSERT_TRUE(connection.peer.SendBytes(Join({RawTestPeer::Frame(accepted), RawTestPeer::FrameHeader(1001)})));
    Bytes unused;
    EXPECT_TRUE(connection.peer.WaitForClose(unused));
    ASSERT_TRUE(connection.listener.WaitForDeleting());
    Finish();
    EXPECT_EQ(std::vector<Bytes>{accepted}, connection.listener.Frames());
    EXPECT_TRUE(HasPrint("Received frame of 1001 bytes exceeds the maximum of 1000 bytes. Socket=" +
                         std::to_string(connection.socketHandle)));
}

TEST_F(AsioCompletionPortSocketTest, LengthsThatWouldOverflowCloseTheConnection)
{
    // The default maximum; each length on a connection of its own.
    const uint32_t lengths[] = {0xFFFFFFFFu, 0xFFFFFFFBu, 0x80000000u, 4u * 1024u * 1024u + 1u};
    for (const uint32_t length : lengths)
    {
        SCOPED_TRACE(length);
        BoundConnection other;
        ASSERT_TRUE(other.Bind(port));
        ASSERT_TRUE(other.peer.SendBytes(Join({RawTestPeer::FrameHeader(length), RawTestPeer::Payload(200)})));
        Bytes unused;
        EXPECT_TRUE(other.peer.WaitForClose(unused));
        ASSERT_TRUE(other.listener.WaitForDeleting());
        EXPECT_TRUE(other.listener.Frames().empty());
        EXPECT_EQ(1, other.listener.DeletingCount());
    }
}

TEST_F(AsioCompletionPortSocketTest, PayloadsUpTo251BytesAreSentFromThePools)
{
    const Bytes pooled = RawTestPeer::Payload(251, 5);
    const Bytes notPooled = RawTestPeer::Payload(252, 6);
    connection.socket->Send(pooled.data(), 251);
    connection.socket->Send(notPooled.data(), 252);
    Bytes received;
    ASSERT_TRUE(connection.peer.Receive(256 + 257, received));
    EXPECT_EQ(Join({RawTestPeer::Frame(pooled), RawTestPeer::Frame(notPooled)}), received);
    ASSERT_TRUE(connection.listener.WaitForSends(2));
    // The frames leave in order; their completions may be told in either order.
    std::vector<int32_t> counts = connection.listener.SentByteCounts();
    std::sort(counts.begin(), counts.end());
    EXPECT_EQ((std::vector<int32_t>{256, 257}), counts);
    EXPECT_EQ(1u, port.SendDataPool().PeakObjectCount());
    EXPECT_EQ(0u, port.SendDataPool().ObjectCount());
    EXPECT_EQ(0u, port.SendOverlappedPool().ObjectCount());
    Finish();
    EXPECT_TRUE(HasPrint("Warning : IOCP send data not pooled. 257 > 256 bytes."));
}

TEST_F(AsioCompletionPortSocketTest, FramesQueuedBehindAPartialSendLeaveWholeAndInOrder)
{
    // Far more than the socket buffers hold: it goes out in many partial sends
    // while the peer is not reading, and 200 small frames wait behind it, more
    // than the pools hold.
    const int bufferSize = 64 * 1024;
    setsockopt(connection.socketHandle, SOL_SOCKET, SO_SNDBUF, &bufferSize, sizeof(bufferSize));
    connection.peer.SetReceiveBufferSize(bufferSize);
    const Bytes large = RawTestPeer::Payload(8u * 1024u * 1024u, 11);
    connection.socket->Send(large.data(), static_cast<int32_t>(large.size()));
    Bytes expected = RawTestPeer::Frame(large);
    for (int i = 0; i < 200; ++i)
    {
        const Bytes small = RawTestPeer::Payload(static_cast<size_t>(i), static_cast<uint8_t>(i));
        connection.socket->Send(small.data(), static_cast<int32_t>(small.size()));
        const Bytes frame = RawTestPeer::Frame(small);
        expected.insert(expected.end(), frame.begin(), frame.end());
    }

    Bytes received;
    ASSERT_TRUE(connection.peer.Receive(expected.size(), received, 20000));
    EXPECT_TRUE(expected == received);
    ASSERT_TRUE(connection.listener.WaitForSends(201));
    // One count per frame, the whole frame each; completions of consecutive
    // sends may be told in either order, as they run on both workers.
    std::vector<int32_t> counts = connection.listener.SentByteCounts();
    std::sort(counts.begin(), counts.end());
    std::vector<int32_t> expectedCounts;
    for (int i = 0; i < 200; ++i)
        expectedCounts.push_back(i + 5);
    expectedCounts.push_back(static_cast<int32_t>(large.size() + 5));
    EXPECT_EQ(expectedCounts, counts);
    EXPECT_EQ(0u, port.SendOverlappedPool().ObjectCount());
    EXPECT_EQ(0u, port.SendDataPool().ObjectCount());
    Finish();
    EXPECT_TRUE(HasPrint("*** Warning: Pool(sendOverlappedPool) has run out of allocated memory.  new/delete is being "
                         "used as a fallback..."));
    EXPECT_TRUE(HasPrint("*** Warning: Pool(sendDataPool) has run out of allocated memory.  new/delete is being used "
                         "as a fallback..."));
}

TEST_F(AsioCompletionPortSocketTest, FramesSentFromTwoThreadsNeverInterleave)
{
    constexpr int kFramesPerThread = 300;
    // Each payload: the thread's number, then its sequence number, then filler
    // of a size that varies around the pooled limit and the socket buffer.
    auto sendFrom = [&](uint8_t thread) {
        for (int i = 0; i < kFramesPerThread; ++i)
        {
            Bytes payload = RawTestPeer::Payload(static_cast<size_t>(3 + (i * 997) % 40000), thread);
            payload[0] = thread;
            payload[1] = static_cast<uint8_t>(i);
            payload[2] = static_cast<uint8_t>(i >> 8);
            connection.socket->Send(payload.data(), static_cast<int32_t>(payload.size()));
        }
    };
    std::thread first(sendFrom, 1);
    std::thread second(sendFrom, 2);

    int nextSequence[3] = {0, 0, 0};
    for (int frameIndex = 0; frameIndex < 2 * kFramesPerThread; ++frameIndex)
    {
        Bytes header;
        ASSERT_TRUE(connection.peer.Receive(5, header, 20000));
        ASSERT_EQ(0, header[0]);
        const uint32_t length = static_cast<uint32_t>(header[1]) | (static_cast<uint32_t>(header[2]) << 8) |
                                (static_cast<uint32_t>(header[3]) << 16) | (static_cast<uint32_t>(header[4]) << 24);
        Bytes payload;
        ASSERT_TRUE(connection.peer.Receive(length, payload, 20000));
        const uint8_t thread = payload[0];
        ASSERT_TRUE(thread == 1 || thread == 2);
        const int sequence = payload[1] | (payload[2] << 8);
        ASSERT_EQ(nextSequence[thread], sequence);
        ++nextSequence[thread];
        Bytes expected = RawTestPeer::Payload(static_cast<size_t>(3 + (sequence * 997) % 40000), thread);
        expected[0] = thread;
        expected[1] = payload[1];
        expected[2] = payload[2];
        ASSERT_TRUE(expected == payload) << "frame " << frameIndex;
    }
    first.join();
    second.join();
    EXPECT_EQ(kFramesPerThread, nextSequence[1]);
    EXPECT_EQ(kFramesPerThread, nextSequence[2]);
}

TEST_F(AsioCompletionPortSocketTest, ShutdownEndsTheConnectionOnBothSides)
{
    connection.socket->Shutdown();
    Bytes unused;
    EXPECT_TRUE(connection.peer.WaitForClose(unused));
    ASSERT_TRUE(connection.listener.WaitForDeleting());
    Finish();
    EXPECT_TRUE(HasPrint("Shutting down socket: " + std::to_string(connection.socketHandle)));
}

TEST(AsioCompletionPortSocketAbortTest, SendToASocketWithoutReferencesIsAbandonedAndGivesItsReferenceBack)
{
    OutputCapture capture;
    PoolRegistryScope poolRegistry;
    AsioCompletionPort port;
    port.Setup();
    BoundConnection connection;
    // Bound but without its receive: a count of 0 is what a socket being deleted shows.
    ASSERT_TRUE(connection.Bind(port, false));
    const Bytes payload = RawTestPeer::Payload(3);
    connection.socket->Send(payload.data(), 3);
    EXPECT_EQ(0, connection.socket->OverlappedRefCount());
    EXPECT_EQ(0u, port.SendOverlappedPool().ObjectCount());
    EXPECT_EQ(0u, port.SendDataPool().ObjectCount());
    Bytes received;
    EXPECT_FALSE(connection.peer.Receive(1, received, kQuietMilliseconds));

    // The socket still winds down to its deletion once its operations end.
    connection.socket->PostReceive();
    EXPECT_TRUE(connection.Close());
    port.Teardown();
    EXPECT_EQ(0, port.SocketCount());
    EXPECT_TRUE(capture.IsClean());
    const std::string aborted = "Aborting OverlappedSend. RefCount == 1 indicates is being deleted on another thread. "
                                "Socket=" +
                                std::to_string(connection.socketHandle) + "\n";
    const std::vector<std::string>& prints = capture.Prints();
    EXPECT_EQ(1, std::count_if(prints.begin(), prints.end(), [&](const std::string& line) {
                  return line.size() > aborted.size() &&
                         line.compare(line.size() - aborted.size(), aborted.size(), aborted) == 0;
              }));
}
