// A client's notice that it leaves the match for another matched game.
#pragma once

#include "Game/Network/Packets/PacketFieldIo.h"
#include "Game/Network/Packets/PacketOf.h"
#include "Game/Network/Packets/QuitGameReason.h"

class QuitGameRequestPacket final : public PacketOf<QuitGameRequestPacket>
{
public:
    static constexpr WorldPacketId kPacketId = WorldPacketId::QuitGameRequest;

    QuitGameRequestPacket()
        : PacketOf(kPacketId)
    {
    }
    // The host's reaction.
    void ExecuteOnServer(WorldServer& server, WorldServerNetworkClient& sender) override;

    template <typename Io>
    void Visit(Io& io)
    {
        EnumNumberField(io, "reason", reason);
    }
    void Log(const char* prefix) override;

    QuitGameReason reason = QuitGameReason::Invalid;
};
