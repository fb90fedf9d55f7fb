// A bad link between one client and a host on 127.0.0.1, for tests: a UDP socket on a port the
// system picks takes the client's datagrams and passes them to the host's port, and the host's
// answers back to the client. Each datagram, in either direction, is lost at lossChance, held for a
// delay drawn uniformly from minDelay to maxDelay (so datagrams overtake each other) and, at
// duplicateChance, sent twice. The draws come from a seeded stream: a failing run fails again. A
// thread of its own moves the datagrams and stops with the relay. While the link is cut every
// datagram is lost, both ways, as across a partition.
#pragma once

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <random>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

class LossyUdpRelay
{
public:
    struct Link
    {
        double lossChance = 0.1;
        double duplicateChance = 0.05;
        int32_t minDelayMilliseconds = 0;
        int32_t maxDelayMilliseconds = 60;
        uint32_t seed = 20261229;
    };

    struct Figures
    {
        uint32_t passed = 0;
        uint32_t lost = 0;
        uint32_t duplicated = 0;
    };

    LossyUdpRelay(int32_t hostPort, const Link& link_)
        : link(link_)
        , random(link_.seed)
    {
        host = Loopback(hostPort);
        socketFd = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (socketFd < 0)
            return;
        const sockaddr_in own = Loopback(0);
        socklen_t length = sizeof(own);
        sockaddr_in bound{};
        if (bind(socketFd, reinterpret_cast<const sockaddr*>(&own), sizeof(own)) != 0 ||
            getsockname(socketFd, reinterpret_cast<sockaddr*>(&bound), &length) != 0)
        {
            close(socketFd);
            socketFd = -1;
            return;
        }
        port = ntohs(bound.sin_port);
        thread = std::thread([this] { Run(); });
    }

    ~LossyUdpRelay()
    {
        isStopping.store(true);
        if (thread.joinable())
            thread.join();
        if (socketFd >= 0)
            close(socketFd);
    }

    LossyUdpRelay(const LossyUdpRelay&) = delete;
    LossyUdpRelay& operator=(const LossyUdpRelay&) = delete;

    // The port a client connects to instead of the host's; 0 when the relay could not be made.
    int32_t Port() const { return port; }

    // Every datagram from now on is lost until the link is joined again.
    void SetCut(bool isCut_) { isCut.store(isCut_); }

    Figures GetFigures()
    {
        const std::lock_guard<std::mutex> guard(lock);
        return figures;
    }

private:
    using Clock = std::chrono::steady_clock;

    struct Held
    {
        Clock::time_point release;
        sockaddr_in to;
        std::vector<uint8_t> bytes;
    };

    static sockaddr_in Loopback(int32_t port)
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(port));
        return address;
    }

    static bool IsSameEnd(const sockaddr_in& a, const sockaddr_in& b)
    {
        return a.sin_addr.s_addr == b.sin_addr.s_addr && a.sin_port == b.sin_port;
    }

    void Run()
    {
        std::vector<uint8_t> buffer(65536);
        while (!isStopping.load())
        {
            pollfd entry = {socketFd, POLLIN, 0};
            poll(&entry, 1, 1);
            for (;;)
            {
                sockaddr_in from{};
                socklen_t length = sizeof(from);
                const ssize_t size =
                    recvfrom(socketFd, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &length);
                if (size < 0)
                    break;
                // The host answers the relay; anyone else is the client, whose end may change
                // when it reconnects.
                const bool isFromHost = IsSameEnd(from, host);
                if (!isFromHost)
                    client = from;
                else if (client.sin_port == 0)
                    continue;
                Hold(isFromHost ? client : host, buffer.data(), static_cast<size_t>(size));
            }
            SendDue();
        }
    }

    void Hold(const sockaddr_in& to, const uint8_t* data, size_t size)
    {
        const std::lock_guard<std::mutex> guard(lock);
        if (isCut.load() || chance(random) < link.lossChance)
        {
            ++figures.lost;
            return;
        }
        const int32_t copies = chance(random) < link.duplicateChance ? 2 : 1;
        figures.duplicated += copies == 2 ? 1u : 0u;
        for (int32_t copy = 0; copy < copies; ++copy)
        {
            std::uniform_int_distribution<int32_t> delay(link.minDelayMilliseconds, link.maxDelayMilliseconds);
            held.push_back(
                {Clock::now() + std::chrono::milliseconds(delay(random)), to, std::vector<uint8_t>(data, data + size)});
        }
    }

    void SendDue()
    {
        const std::lock_guard<std::mutex> guard(lock);
        const Clock::time_point now = Clock::now();
        size_t i = 0;
        while (i < held.size())
        {
            if (held[i].release > now)
            {
                ++i;
                continue;
            }
            sendto(socketFd, held[i].bytes.data(), held[i].bytes.size(), 0,
                   reinterpret_cast<const sockaddr*>(&held[i].to), sizeof(held[i].to));
            ++figures.passed;
            held.erase(held.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

    Link link;
    std::mt19937 random;
    std::uniform_real_distribution<double> chance{0.0, 1.0};
    sockaddr_in host{};
    sockaddr_in client{};
    int socketFd = -1;
    int32_t port = 0;
    std::mutex lock;
    std::vector<Held> held;
    Figures figures;
    std::atomic<bool> isCut{false};
    std::atomic<bool> isStopping{false};
    std::thread thread;
};
