// The near end of a match connection in tests: a client that connects to a host on 127.0.0.1 on
// the match's two channels (TestENetEnd).
#pragma once

#include "Support/TestENetEnd.h"

#include <cstdint>

class TestENetClient : public TestENetEnd
{
public:
    explicit TestENetClient(int32_t port)
    {
        ENetHost* client = enet_host_create(nullptr, 1, kPacketChannelCount, 0, 0);
        if (client == nullptr)
            return;
        ENetAddress address{};
        address.host = ENET_HOST_TO_NET_32(0x7F000001u);
        address.port = static_cast<enet_uint16>(port);
        // The peer is the end's once its connection comes; a refusal ends it as a disconnection.
        enet_host_connect(client, &address, kPacketChannelCount, 0);
        Start(client);
    }
    TestENetClient(const TestENetClient&) = delete;
    TestENetClient& operator=(const TestENetClient&) = delete;

    bool IsConnected() { return IsPeerConnected(); }

    // Leaves at once: the host sees the disconnect without waiting for a time-out.
    void DisconnectNow()
    {
        const std::lock_guard<std::mutex> guard(lock);
        if (peer != nullptr)
            enet_peer_disconnect_now(peer, 0);
        peer = nullptr;
        wasDisconnected.store(true);
    }
};
