#include "Fuzz/FuzzAsioCompletionPortClient.h"

#include "Core/Network/MessageConnectionListener.h"
#include "CorePlatform/Asio/AsioCompletionPort.h"
#include "CorePlatform/Asio/AsioCompletionPortClient.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzInput.h"
#include "Fuzz/FuzzLoopbackPeer.h"
#include "Support/PoolRegistryScope.h"

#include <chrono>
#include <thread>
#include <vector>

namespace
{
using Bytes = std::vector<uint8_t>;

class AsioCompletionPortClientRecordingListener : public MessageConnectionListener
{
public:
    void OnConnected() override { ++connectedCount; }
    void OnConnectFailed() override { ++connectFailedCount; }
    void OnDisconnected() override { ++disconnectedCount; }
    void OnData(const uint8_t* data, int32_t size) override
    {
        // Nothing may arrive once the connection has ended.
        FUZZ_CHECK(disconnectedCount == 0);
        frames.emplace_back(data, data + size);
    }

    int connectedCount = 0;
    int connectFailedCount = 0;
    int disconnectedCount = 0;
    std::vector<Bytes> frames;
};

// Hands events over until done() holds. No fixed limit: on a loaded machine the loopback
// exchange can take seconds, and a client that never gets there is a hang the fuzzer's own
// time-out reports.
template <typename Done>
void PumpUntil(AsioCompletionPortClient& client, AsioCompletionPortClientRecordingListener& listener, Done done)
{
    for (;;)
    {
        client.ProcessQueuedEvents(listener);
        if (done())
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Takes the client's connection, handing its events over meanwhile; false when the client
// reported that its connection failed.
bool AcceptClient(FuzzLoopbackPeer& peer, AsioCompletionPortClient& client,
                  AsioCompletionPortClientRecordingListener& listener)
{
    for (;;)
    {
        if (peer.Accept(10))
            return true;
        client.ProcessQueuedEvents(listener);
        if (listener.connectFailedCount > 0 || !peer.IsListening())
            return false;
    }
}
} // namespace

void FuzzAsioCompletionPortClient(const uint8_t* data, size_t size)
{
    FuzzOutputScope output;
    FuzzInput input(data, size);
    const uint32_t maxMessageSize = static_cast<uint32_t>(input.TakeByte()) * 4u;
    const uint32_t maxQueuedBytes = static_cast<uint32_t>(input.TakeByte()) * 64u;
    size_t chunkListSize = 0;
    const uint8_t* chunkList = input.TakeBytes(input.TakeByte(), chunkListSize);
    size_t streamSize = 0;
    const uint8_t* streamBytes = input.TakeBytes(input.Remaining(), streamSize);
    const Bytes stream(streamBytes, streamBytes + streamSize);
    const FuzzLoopbackPeer::ExpectedFrames expected = FuzzLoopbackPeer::FramesOf(stream, maxMessageSize);

    PoolRegistryScope pools;
    AsioCompletionPort port;
    port.SetMaxMessageSize(maxMessageSize);
    port.SetMaxQueuedBytes(maxQueuedBytes);
    port.Setup();
    if (!FUZZ_CHECK(port.IsSetup()))
        return;
    {
        AsioCompletionPortClient client(port);
        AsioCompletionPortClientRecordingListener listener;
        FuzzLoopbackPeer peer;
        AsioCompletionPortClient::ConnectParams params;
        params.address = IpAddressAndPort(IpAddress::FromOctets(127, 0, 0, 1), peer.Port());
        params.disableNagle = true;
        client.Connect(params);
        const bool isAccepted = FUZZ_CHECK(AcceptClient(peer, client, listener));
        if (isAccepted)
            PumpUntil(client, listener, [&] { return listener.connectedCount > 0 || listener.connectFailedCount > 0; });
        if (isAccepted && FUZZ_CHECK(listener.connectedCount > 0))
        {
            // The owner hands nothing over while the stream arrives; a send fails once the client
            // has closed the connection.
            peer.SendInChunks(stream, chunkList, chunkListSize);
            // Every frame, or the end of the connection (which follows a length above the maximum).
            PumpUntil(client, listener, [&] {
                return listener.disconnectedCount > 0 ||
                       (listener.frames.size() >= expected.payloads.size() && !expected.closes);
            });

            FUZZ_CHECK(listener.connectedCount == 1 && listener.connectFailedCount == 0);
            FUZZ_CHECK(listener.frames.size() <= expected.payloads.size());
            for (size_t i = 0; i < listener.frames.size() && i < expected.payloads.size(); ++i)
                FUZZ_CHECK(listener.frames[i] == expected.payloads[i]);
            const bool isCut = listener.frames.size() < expected.payloads.size();
            FUZZ_CHECK(listener.disconnectedCount == ((isCut || expected.closes) ? 1 : 0));
        }
        client.Disconnect();
        peer.Reset();
    }
    port.Teardown();
    FUZZ_CHECK(port.SocketCount() == 0);
}
