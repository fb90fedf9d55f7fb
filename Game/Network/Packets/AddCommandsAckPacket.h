// A client's acknowledgement of every command batch it received: its last complete tick.
#pragma once

#include "Game/Network/Packets/PacketFieldIo.h"
#include "Game/Network/Packets/PacketOf.h"

#include <cstdint>

class AddCommandsAckPacket final : public PacketOf<AddCommandsAckPacket>
{
public:
    static constexpr WorldPacketId kPacketId = WorldPacketId::AddCommandsAck;

    AddCommandsAckPacket()
        : PacketOf(kPacketId)
    {
    }
    // The host's reaction.
    void ExecuteOnServer(WorldServer& server, WorldServerNetworkClient& sender) override;

    template <typename Io>
    void Visit(Io& io)
    {
        TickField(io, "tick", tick);
    }

    int32_t tick = -1;
};
