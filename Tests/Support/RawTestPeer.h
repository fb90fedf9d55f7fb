// The far end of a message connection in tests: a TCP peer on 127.0.0.1 made of
// plain POSIX sockets, listening on a port the system picks. It accepts one
// connection and sends and receives raw bytes, so tests can craft frames the
// program would never write. Every wait is bounded.
#pragma once

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

class RawTestPeer
{
public:
    static constexpr int kDefaultTimeoutMilliseconds = 5000;

    explicit RawTestPeer(int backlog = 4)
    {
        listenFd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address = LoopbackAddress(0);
        if (listenFd < 0 || bind(listenFd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            listen(listenFd, backlog) != 0)
            return;
        socklen_t length = sizeof(address);
        if (getsockname(listenFd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            port = ntohs(address.sin_port);
    }

    ~RawTestPeer()
    {
        CloseConnection();
        if (listenFd >= 0)
            close(listenFd);
    }

    RawTestPeer(const RawTestPeer&) = delete;
    RawTestPeer& operator=(const RawTestPeer&) = delete;

    // 0 when the peer could not listen.
    int32_t Port() const { return port; }

    bool Accept(int timeoutMilliseconds = kDefaultTimeoutMilliseconds)
    {
        pollfd entry{listenFd, POLLIN, 0};
        if (poll(&entry, 1, timeoutMilliseconds) <= 0)
            return false;
        connectionFd = accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (connectionFd < 0)
            return false;
        const int one = 1;
        setsockopt(connectionFd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
        return true;
    }

    // Sends every byte in one call to the system when it takes them.
    bool SendBytes(const std::vector<uint8_t>& bytes) const
    {
        size_t sent = 0;
        while (sent < bytes.size())
        {
            const ssize_t result = send(connectionFd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (result < 0 && errno == EINTR)
                continue;
            if (result <= 0)
                return false;
            sent += static_cast<size_t>(result);
        }
        return true;
    }

    // Appends exactly count bytes to out; false when they did not all arrive in time.
    bool Receive(size_t count, std::vector<uint8_t>& out, int timeoutMilliseconds = kDefaultTimeoutMilliseconds) const
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
        uint8_t chunk[65536];
        while (count > 0)
        {
            if (!WaitReadable(deadline))
                return false;
            const ssize_t result = recv(connectionFd, chunk, count < sizeof(chunk) ? count : sizeof(chunk), 0);
            if (result < 0 && errno == EINTR)
                continue;
            if (result <= 0)
                return false;
            out.insert(out.end(), chunk, chunk + result);
            count -= static_cast<size_t>(result);
        }
        return true;
    }

    // Appends what arrives within the time; the count appended, 0 when nothing came in time, -1
    // when the other side closed the connection (or it failed).
    int ReceiveAvailable(std::vector<uint8_t>& out, int timeoutMilliseconds) const
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
        if (!WaitReadable(deadline))
            return 0;
        uint8_t chunk[4096];
        ssize_t result = -1;
        do
            result = recv(connectionFd, chunk, sizeof(chunk), 0);
        while (result < 0 && errno == EINTR);
        if (result <= 0)
            return -1;
        out.insert(out.end(), chunk, chunk + result);
        return static_cast<int>(result);
    }

    bool HasConnection() const { return connectionFd >= 0; }

    // True when the other side closes the connection in time; bytes received
    // before the close are appended to out.
    bool WaitForClose(std::vector<uint8_t>& out, int timeoutMilliseconds = kDefaultTimeoutMilliseconds) const
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
        uint8_t chunk[4096];
        for (;;)
        {
            if (!WaitReadable(deadline))
                return false;
            const ssize_t result = recv(connectionFd, chunk, sizeof(chunk), 0);
            if (result < 0 && errno == EINTR)
                continue;
            if (result <= 0)
                return true;
            out.insert(out.end(), chunk, chunk + result);
        }
    }

    // Limits what the connection takes in before the peer reads (SO_RCVBUF).
    void SetReceiveBufferSize(int size) const { setsockopt(connectionFd, SOL_SOCKET, SO_RCVBUF, &size, sizeof(size)); }

    void CloseConnection()
    {
        if (connectionFd >= 0)
            close(connectionFd);
        connectionFd = -1;
    }

    static std::vector<uint8_t> FrameHeader(uint32_t length, uint8_t marker = 0)
    {
        return {marker, static_cast<uint8_t>(length), static_cast<uint8_t>(length >> 8),
                static_cast<uint8_t>(length >> 16), static_cast<uint8_t>(length >> 24)};
    }

    static std::vector<uint8_t> Frame(const std::vector<uint8_t>& payload, uint8_t marker = 0)
    {
        std::vector<uint8_t> frame = FrameHeader(static_cast<uint32_t>(payload.size()), marker);
        frame.insert(frame.end(), payload.begin(), payload.end());
        return frame;
    }

    // size bytes counting up from first.
    static std::vector<uint8_t> Payload(size_t size, uint8_t first = 0)
    {
        std::vector<uint8_t> payload(size);
        for (size_t i = 0; i < size; ++i)
            payload[i] = static_cast<uint8_t>(first + i);
        return payload;
    }

    // A blocking connect to 127.0.0.1:port; -1 on failure.
    static int ConnectTo(int32_t port)
    {
        const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address = LoopbackAddress(port);
        if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0)
            return fd;
        if (fd >= 0)
            close(fd);
        return -1;
    }

    // A loopback port that was free a moment ago and has no listener.
    static int32_t ClosedPort()
    {
        const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address = LoopbackAddress(0);
        socklen_t length = sizeof(address);
        int32_t result = 0;
        if (fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
            getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            result = ntohs(address.sin_port);
        if (fd >= 0)
            close(fd);
        return result;
    }

private:
    static sockaddr_in LoopbackAddress(int32_t port)
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(port));
        return address;
    }

    bool WaitReadable(std::chrono::steady_clock::time_point deadline) const
    {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() < 0)
            return false;
        pollfd entry{connectionFd, POLLIN, 0};
        return poll(&entry, 1, static_cast<int>(left.count())) > 0;
    }

    int listenFd = -1;
    int connectionFd = -1;
    int32_t port = 0;
};
