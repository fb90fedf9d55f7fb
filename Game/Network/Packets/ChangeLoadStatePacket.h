// A client's loading progress, while it loads and once it has loaded.
#pragma once

#include "Game/Network/Packets/PacketOf.h"
#include "Game/World/PlayerSlots/PlayerSlotHumanLoadState.h"

class ChangeLoadStatePacket final : public PacketOf<ChangeLoadStatePacket>
{
public:
    static constexpr WorldPacketId kPacketId = WorldPacketId::ChangeLoadState;

    ChangeLoadStatePacket()
        : PacketOf(kPacketId)
    {
    }
    // The host's reaction.
    void ExecuteOnServer(WorldServer& server, WorldServerNetworkClient& sender) override;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("loadState", loadState);
    }
    void Log(const char* prefix) override;

    PlayerSlotHumanLoadState loadState;
};
