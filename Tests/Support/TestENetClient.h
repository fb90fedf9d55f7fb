// The near end of a match connection in tests: a plain ENet client that connects to a host on
// 127.0.0.1, serviced on a thread of its own every millisecond. It sends raw bytes on a channel of
// the test's choice, so a test can send what the program's client never would, and keeps what it
// received in order. ENet is started for the client's life.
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

class TestENetClient
{
public:
    struct Received
    {
        int32_t channel;
        std::vector<uint8_t> bytes;
    };

    explicit TestENetClient(int32_t port)
    {
        host = enet_host_create(nullptr, 1, kPacketChannelCount, 0, 0);
        if (host == nullptr)
            return;
        ENetAddress address{};
        address.host = ENET_HOST_TO_NET_32(0x7F000001u);
        address.port = static_cast<enet_uint16>(port);
        peer = enet_host_connect(host, &address, kPacketChannelCount, 0);
        thread = std::thread([this] { Run(); });
    }

    ~TestENetClient()
    {
        isStopping.store(true);
        if (thread.joinable())
            thread.join();
        if (host != nullptr)
            enet_host_destroy(host);
    }

    TestENetClient(const TestENetClient&) = delete;
    TestENetClient& operator=(const TestENetClient&) = delete;

    bool IsConnected() { return isConnected.load(); }
    bool WasDisconnected() { return wasDisconnected.load(); }

    std::vector<Received> TakeReceived()
    {
        const std::lock_guard<std::mutex> guard(lock);
        std::vector<Received> taken;
        taken.swap(received);
        return taken;
    }

    // With the flags of the channel, as the program's client sends.
    bool SendBytes(const std::vector<uint8_t>& bytes, int32_t channel)
    {
        const std::lock_guard<std::mutex> guard(lock);
        if (!isConnected.load())
            return false;
        ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), GetPacketChannelENetFlags(channel));
        if (enet_peer_send(peer, static_cast<enet_uint8>(channel), packet) != 0)
        {
            enet_packet_destroy(packet);
            return false;
        }
        return true;
    }

    // Leaves at once: the host sees the disconnect without waiting for a time-out.
    void DisconnectNow()
    {
        const std::lock_guard<std::mutex> guard(lock);
        if (isConnected.load())
            enet_peer_disconnect_now(peer, 0);
        isConnected.store(false);
        wasDisconnected.store(true);
    }

private:
    void Run()
    {
        while (!isStopping.load())
        {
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
                isConnected.store(true);
                break;
            case ENET_EVENT_TYPE_DISCONNECT:
                isConnected.store(false);
                wasDisconnected.store(true);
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
    ENetPeer* peer = nullptr;
    std::mutex lock;
    std::vector<Received> received;
    std::atomic<bool> isConnected{false};
    std::atomic<bool> wasDisconnected{false};
    std::atomic<bool> isStopping{false};
    std::thread thread;
};
