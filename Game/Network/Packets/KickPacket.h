// The host's removal of a client from the match, with the reason.
#pragma once

#include "Game/Network/Packets/KickReason.h"
#include "Game/Network/Packets/PacketFieldIo.h"
#include "Game/Network/Packets/PacketOf.h"

class KickPacket final : public PacketOf<KickPacket>
{
public:
    static constexpr WorldPacketId kPacketId = WorldPacketId::Kick;

    KickPacket()
        : PacketOf(kPacketId)
    {
    }

    // The client's reaction.
    void ExecuteOnClient(WorldClient& client) override;

    template <typename Io>
    void Visit(Io& io)
    {
        EnumNumberField(io, "reason", reason);
    }
    void Log(const char* prefix) override;

    KickReason reason = KickReason::Invalid;
};
