// The far end of a connection on loopback for the fuzz targets of the message
// connection, and the frames a byte stream holds.
#pragma once

#include <arpa/inet.h>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

// The far end on loopback. Unlike the tests' peer it ends its connection with a reset, so that
// the many short connections of a fuzzing run leave no ports waiting in TIME_WAIT behind them.
class FuzzLoopbackPeer
{
public:
    using Bytes = std::vector<uint8_t>;

    static constexpr int kWaitMilliseconds = 5000;

    // The frames a stream holds whole, in order, up to the first length above the maximum.
    struct ExpectedFrames
    {
        std::vector<Bytes> payloads;
        bool closes = false;
    };

    static ExpectedFrames FramesOf(const Bytes& stream, uint32_t maxMessageSize)
    {
        ExpectedFrames expected;
        size_t position = 0;
        while (stream.size() - position >= 5)
        {
            const uint32_t length = static_cast<uint32_t>(stream[position + 1]) |
                                    (static_cast<uint32_t>(stream[position + 2]) << 8) |
                                    (static_cast<uint32_t>(stream[position + 3]) << 16) |
                                    (static_cast<uint32_t>(stream[position + 4]) << 24);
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

    FuzzLoopbackPeer()
    {
        listenFd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address = LoopbackAddress(0);
        socklen_t length = sizeof(address);
        if (listenFd < 0 || bind(listenFd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            listen(listenFd, 1) != 0 || getsockname(listenFd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port = ntohs(address.sin_port);
    }

    ~FuzzLoopbackPeer()
    {
        Reset();
        if (listenFd >= 0)
            close(listenFd);
    }

    FuzzLoopbackPeer(const FuzzLoopbackPeer&) = delete;
    FuzzLoopbackPeer& operator=(const FuzzLoopbackPeer&) = delete;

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

    int32_t Port() const { return port; }

    bool IsListening() const { return port != 0; }

    // Takes a connection another part of the program made to Port(); false when none came
    // within the wait.
    bool Accept(int waitMilliseconds = kWaitMilliseconds)
    {
        pollfd entry{listenFd, POLLIN, 0};
        if (port == 0 || poll(&entry, 1, waitMilliseconds) <= 0 ||
            (connectionFd = accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC)) < 0)
            return false;
        const int one = 1;
        setsockopt(connectionFd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
        return true;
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

    // The stream in chunks of the listed sizes (1 to 256 bytes, the list repeating; the whole
    // stream at once without a list). False once the other end has closed.
    bool SendInChunks(const Bytes& stream, const uint8_t* chunkSizes, size_t chunkSizeCount) const
    {
        size_t position = 0;
        for (size_t chunk = 0; position < stream.size(); ++chunk)
        {
            const size_t chunkSize =
                chunkSizeCount == 0 ? stream.size() : 1 + static_cast<size_t>(chunkSizes[chunk % chunkSizeCount]);
            const size_t end = position + chunkSize < stream.size() ? position + chunkSize : stream.size();
            if (!Send(stream.data() + position, end - position))
                return false;
            position = end;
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
