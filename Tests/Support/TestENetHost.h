// The far end of a match connection in tests: a plain ENet host on 127.0.0.1 on a port the system
// picks, with one peer and the match's two channels, serviced on a thread of its own every
// millisecond so that it answers while the test waits on the program. It keeps the packets it
// received in order and sends raw bytes on a channel of the test's choice, so a test can send
// what the program's host never would. ENet is started for the host's life.
#pragma once

#include "Game/Network/ENetLibraryScope.h"
#include "Game/Network/WorldPacketId.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <enet/enet.h>
#include <mutex>
#include <thread>
#include <vector>

class TestENetHost
{
public:
    struct Received
    {
        int32_t channel;
        std::vector<uint8_t> bytes;
    };

    TestENetHost()
    {
        ENetAddress address{};
        address.host = ENET_HOST_TO_NET_32(0x7F000001u);
        address.port = 0;
        host = enet_host_create(&address, 1, kPacketChannelCount, 0, 0);
        if (host != nullptr)
            thread = std::thread([this] { Run(); });
    }

    ~TestENetHost()
    {
        isStopping.store(true);
        if (thread.joinable())
            thread.join();
        if (host != nullptr)
            enet_host_destroy(host);
    }

    TestENetHost(const TestENetHost&) = delete;
    TestENetHost& operator=(const TestENetHost&) = delete;

    // 0 when the host could not be made.
    int32_t Port() const { return host != nullptr ? host->address.port : 0; }

    // A loopback UDP port that was free a moment ago, with nothing listening on it.
    static int32_t UnusedPort()
    {
        const ENetLibraryScope scope;
        const ENetSocket socket = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
        ENetAddress address{};
        address.host = ENET_HOST_TO_NET_32(0x7F000001u);
        int32_t port = 0;
        if (socket != ENET_SOCKET_NULL && enet_socket_bind(socket, &address) == 0 &&
            enet_socket_get_address(socket, &address) == 0)
            port = address.port;
        if (socket != ENET_SOCKET_NULL)
            enet_socket_destroy(socket);
        return port;
    }

    // A host that stops servicing answers nothing, as one that hangs.
    void SetServicing(bool isOn) { isServicing.store(isOn); }

    bool IsPeerConnected()
    {
        const std::lock_guard<std::mutex> guard(lock);
        return peer != nullptr;
    }
    int32_t ConnectCount()
    {
        const std::lock_guard<std::mutex> guard(lock);
        return connectCount;
    }
    std::vector<Received> TakeReceived()
    {
        const std::lock_guard<std::mutex> guard(lock);
        std::vector<Received> taken;
        taken.swap(received);
        return taken;
    }
    size_t ReceivedCount()
    {
        const std::lock_guard<std::mutex> guard(lock);
        return received.size();
    }

    // With the flags of the channel, as the program's host sends.
    bool SendBytes(const std::vector<uint8_t>& bytes, int32_t channel)
    {
        const std::lock_guard<std::mutex> guard(lock);
        if (peer == nullptr)
            return false;
        ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), GetPacketChannelENetFlags(channel));
        if (enet_peer_send(peer, static_cast<enet_uint8>(channel), packet) != 0)
        {
            enet_packet_destroy(packet);
            return false;
        }
        return true;
    }

    // Asks the peer to disconnect; the client's disconnect event follows.
    void DisconnectPeer()
    {
        const std::lock_guard<std::mutex> guard(lock);
        if (peer != nullptr)
            enet_peer_disconnect(peer, 0);
    }

private:
    void Run()
    {
        while (!isStopping.load())
        {
            if (isServicing.load())
                Service();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void Service()
    {
        const std::lock_guard<std::mutex> guard(lock);
        ENetEvent event;
        while (enet_host_service(host, &event, 0) > 0)
        {
            switch (event.type)
            {
            case ENET_EVENT_TYPE_CONNECT:
                peer = event.peer;
                ++connectCount;
                break;
            case ENET_EVENT_TYPE_DISCONNECT:
                peer = nullptr;
                break;
            case ENET_EVENT_TYPE_RECEIVE:
                received.push_back(
                    {event.channelID,
                     std::vector<uint8_t>(event.packet->data, event.packet->data + event.packet->dataLength)});
                enet_packet_destroy(event.packet);
                break;
            default:
                break;
            }
        }
    }

    ENetLibraryScope library;
    ENetHost* host = nullptr;
    std::mutex lock;
    ENetPeer* peer = nullptr;
    int32_t connectCount = 0;
    std::vector<Received> received;
    std::atomic<bool> isServicing{true};
    std::atomic<bool> isStopping{false};
    std::thread thread;
};
