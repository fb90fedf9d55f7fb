// One end of a match connection in tests, as plain ENet on 127.0.0.1, serviced on a thread of its
// own every millisecond so that it answers while the test waits on the program: it keeps the
// packets it received in order and sends raw bytes on a channel of the test's choice, so a test
// can send what the program never would. It talks with one peer at a time. ENet is started for the
// end's life. TestENetHost listens; TestENetClient connects.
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

class TestENetEnd
{
public:
    struct Received
    {
        int32_t channel;
        std::vector<uint8_t> bytes;
    };

    TestENetEnd(const TestENetEnd&) = delete;
    TestENetEnd& operator=(const TestENetEnd&) = delete;

    // A peer that stops servicing answers nothing, as one that hangs.
    void SetServicing(bool isOn) { isServicing.store(isOn); }

    bool IsPeerConnected()
    {
        const std::lock_guard<std::mutex> guard(lock);
        return peer != nullptr;
    }
    // Connections made so far.
    int32_t ConnectCount()
    {
        const std::lock_guard<std::mutex> guard(lock);
        return connectCount;
    }
    // Whether a connection ended, or never came about.
    bool WasDisconnected() { return wasDisconnected.load(); }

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

    // With the flags of the channel, as the program sends; false without a connected peer.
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

protected:
    TestENetEnd() = default;
    ~TestENetEnd()
    {
        isStopping.store(true);
        if (thread.joinable())
            thread.join();
        if (host != nullptr)
            enet_host_destroy(host);
    }

    // The ENet host made by the derived end, serviced from now on; none leaves the end idle.
    void Start(ENetHost* newHost)
    {
        host = newHost;
        if (host != nullptr)
            thread = std::thread([this] { Run(); });
    }

    ENetLibraryScope library;
    ENetHost* host = nullptr;
    std::mutex lock;
    // The connected peer, under the lock; none before the connection and after its end.
    ENetPeer* peer = nullptr;
    std::atomic<bool> wasDisconnected{false};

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

    int32_t connectCount = 0;
    std::vector<Received> received;
    std::atomic<bool> isServicing{true};
    std::atomic<bool> isStopping{false};
    std::thread thread;
};
