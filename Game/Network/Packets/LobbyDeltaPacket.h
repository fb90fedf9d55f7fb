// The host's difference of the lobby since the last one sent, to every joined client.
#pragma once

#include "Game/Network/Packets/PacketOf.h"
#include "Game/World/Lobby/LobbyDelta.h"

class LobbyDeltaPacket final : public PacketOf<LobbyDeltaPacket>
{
public:
    static constexpr WorldPacketId kPacketId = WorldPacketId::LobbyDelta;

    LobbyDeltaPacket()
        : PacketOf(kPacketId)
    {
    }

    // The client's reaction.
    void ExecuteOnClient(WorldClient& client) override;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("lobbyDelta", lobbyDelta);
    }

    LobbyDelta lobbyDelta;
};
