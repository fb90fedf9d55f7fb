#include "Fuzz/FuzzAsioCompletionPortSocket.h"

#include "CorePlatform/Asio/AsioCompletionPort.h"
#include "CorePlatform/Asio/AsioCompletionPortSocket.h"
#include "CorePlatform/Asio/AsioCompletionPortSocketListener.h"
#include "Fuzz/FuzzCheck.h"
#include "Fuzz/FuzzInput.h"
#include "Support/PoolRegistryScope.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace
{
using Bytes = std::vector<uint8_t>;

constexpr int kWaitMilliseconds = 5000;

// Records the callbacks, which arrive on the port's workers.
class RecordingListener : public AsioCompletionPortSocketListener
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

    void OnSocketDataSent(AsioCompletionPortSocket*, int32_t) override {}

    bool WaitForFrames(size_t count)
    {
        return WaitUntil([&] { return frames.size() >= count || deletingCount > 0; }) && frames.size() >= count;
    }
    bool WaitForDeleting()
    {
        return WaitUntil([&] { return deletingCount > 0; });
    }
    std::vector<Bytes> Frames()
    {
        std::lock_guard<std::mutex> guard(lock);
        return frames;
    }
    int DeletingCount()
    {
        std::lock_guard<std::mutex> guard(lock);
        return deletingCount;
    }

private:
    bool WaitUntil(const std::function<bool()>& predicate)
    {
        std::unique_lock<std::mutex> guard(lock);
        return changed.wait_for(guard, std::chrono::milliseconds(kWaitMilliseconds), predicate);
    }

    std::mutex lock;
    std::condition_variable changed;
    std::vector<Bytes> frames;
    int deletingCount = 0;
};

// The far end on loopback. Unlike the tests' peer it ends its connection with a reset, so that
// the many short connections of a fuzzing run leave no ports waiting in TIME_WAIT behind them.
class ResettingPeer
{
public:
    ResettingPeer()
    {
        listenFd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address = LoopbackAddress(0);
        socklen_t length = sizeof(address);
        if (listenFd < 0 || bind(listenFd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            listen(listenFd, 1) != 0 || getsockname(listenFd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port = ntohs(address.sin_port);
    }

    ~ResettingPeer()
    {
        Reset();
        if (listenFd >= 0)
            close(listenFd);
    }

    ResettingPeer(const ResettingPeer&) = delete;
    ResettingPeer& operator=(const ResettingPeer&) = delete;

    // The connected handle of the other end, or -1.
    int Connect()
    {
        if (port == 0)
            return -1;
        const int handle = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address = LoopbackAddress(port);
        pollfd entry{listenFd, POLLIN, 0};
        if (handle < 0 || connect(handle, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            poll(&entry, 1, kWaitMilliseconds) <= 0 ||
            (connectionFd = accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC)) < 0)
        {
            if (handle >= 0)
                close(handle);
            return -1;
        }
        const int one = 1;
        setsockopt(connectionFd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
        return handle;
    }

    // False once the other end has closed.
    bool Send(const uint8_t* bytes, size_t count) const
    {
        while (count > 0)
        {
            const ssize_t sent = send(connectionFd, bytes, count, MSG_NOSIGNAL);
            if (sent < 0 && errno == EINTR)
                continue;
            if (sent <= 0)
                return false;
            bytes += sent;
            count -= static_cast<size_t>(sent);
        }
        return true;
    }

    void Reset()
    {
        if (connectionFd < 0)
            return;
        const linger reset{1, 0};
        setsockopt(connectionFd, SOL_SOCKET, SO_LINGER, &reset, sizeof(reset));
        close(connectionFd);
        connectionFd = -1;
    }

private:
    static sockaddr_in LoopbackAddress(uint16_t port)
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        return address;
    }

    int listenFd = -1;
    int connectionFd = -1;
    uint16_t port = 0;
};

// The frames a stream holds whole, in order, up to the first length above the maximum.
struct ExpectedFrames
{
    std::vector<Bytes> payloads;
    bool closes = false;
};

ExpectedFrames FramesOf(const Bytes& stream, uint32_t maxMessageSize)
{
    ExpectedFrames expected;
    size_t position = 0;
    while (stream.size() - position >= 5)
    {
        const uint32_t length =
            static_cast<uint32_t>(stream[position + 1]) | (static_cast<uint32_t>(stream[position + 2]) << 8) |
            (static_cast<uint32_t>(stream[position + 3]) << 16) | (static_cast<uint32_t>(stream[position + 4]) << 24);
        if (length > maxMessageSize)
        {
            expected.closes = true;
            break;
        }
        if (stream.size() - position - 5 < length)
            break;
        expected.payloads.emplace_back(stream.begin() + static_cast<std::ptrdiff_t>(position + 5),
                                       stream.begin() + static_cast<std::ptrdiff_t>(position + 5 + length));
        position += 5 + length;
    }
    return expected;
}
}

void FuzzAsioCompletionPortSocket(const uint8_t* data, size_t size)
{
    FuzzOutputScope output;
    FuzzInput input(data, size);
    const uint32_t maxMessageSize = static_cast<uint32_t>(input.TakeByte()) * 4u;
    size_t chunkListSize = 0;
    const uint8_t* chunkList = input.TakeBytes(input.TakeByte(), chunkListSize);
    size_t streamSize = 0;
    const uint8_t* streamBytes = input.TakeBytes(input.Remaining(), streamSize);
    const Bytes stream(streamBytes, streamBytes + streamSize);
    const ExpectedFrames expected = FramesOf(stream, maxMessageSize);

    PoolRegistryScope pools;
    AsioCompletionPort port;
    port.SetMaxMessageSize(maxMessageSize);
    port.Setup();
    if (!FUZZ_CHECK(port.IsSetup()))
        return;
    RecordingListener listener;
    {
        ResettingPeer peer;
        const int handle = peer.Connect();
        if (FUZZ_CHECK(handle >= 0))
        {
            AsioCompletionPortSocket* socket = port.BindSocket(handle, &listener);
            if (FUZZ_CHECK(socket != nullptr))
            {
                socket->PostReceive();
                // The stream in chunks of the listed sizes (1 to 256 bytes), the list repeating; a send
                // fails once the socket has closed the connection, as it must after a long length.
                size_t position = 0;
                for (size_t chunk = 0; position < stream.size(); ++chunk)
                {
                    const size_t chunkSize =
                        chunkListSize == 0 ? stream.size() : 1 + static_cast<size_t>(chunkList[chunk % chunkListSize]);
                    const size_t end = position + chunkSize < stream.size() ? position + chunkSize : stream.size();
                    peer.Send(stream.data() + position, end - position);
                    position = end;
                }
                if (expected.closes)
                {
                    FUZZ_CHECK(listener.WaitForDeleting());
                }
                else
                {
                    FUZZ_CHECK(listener.WaitForFrames(expected.payloads.size()));
                    FUZZ_CHECK(listener.DeletingCount() == 0);
                }
            }
        }
        // Resetting the peer's end ends the socket, whatever state it is in.
        peer.Reset();
    }
    if (listener.DeletingCount() == 0 && port.SocketCount() > 0)
        FUZZ_CHECK(listener.WaitForDeleting());
    FUZZ_CHECK(listener.Frames() == expected.payloads);
    port.Teardown();
    FUZZ_CHECK(port.SocketCount() == 0);
}
