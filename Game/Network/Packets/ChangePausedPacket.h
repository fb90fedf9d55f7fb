// A client's request to pause or to go on.
#pragma once

#include "Game/Network/Packets/PacketOf.h"

class ChangePausedPacket final : public PacketOf<ChangePausedPacket>
{
public:
    static constexpr WorldPacketId kPacketId = WorldPacketId::ChangePaused;

    ChangePausedPacket()
        : PacketOf(kPacketId)
    {
    }
    // The host's reaction.
    void ExecuteOnServer(WorldServer& server, WorldServerNetworkClient& sender) override;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Bool("newIsPaused", newIsPaused);
    }
    void Log(const char* prefix) override;

    bool newIsPaused = false;
};
