// The far end of a match connection in tests: a host on 127.0.0.1 on a port the system picks,
// with one peer and the match's two channels (TestENetEnd).
#pragma once

#include "Support/TestENetEnd.h"

class TestENetHost : public TestENetEnd
{
public:
    TestENetHost()
    {
        ENetAddress address{};
        address.host = ENET_HOST_TO_NET_32(0x7F000001u);
        address.port = 0;
        Start(enet_host_create(&address, 1, kPacketChannelCount, 0, 0));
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

    // Asks the peer to disconnect; the client's disconnect event follows.
    void DisconnectPeer()
    {
        const std::lock_guard<std::mutex> guard(lock);
        if (peer != nullptr)
            enet_peer_disconnect(peer, 0);
    }
};
