// A client's choice in game setup of the hero of a computer player's seat.
#pragma once

#include "Game/Entity/EntityDefId.h"
#include "Game/Network/Packets/PacketOf.h"

#include <cstdint>

class ChangeAiHeroPacket final : public PacketOf<ChangeAiHeroPacket>
{
public:
    static constexpr WorldPacketId kPacketId = WorldPacketId::ChangeAiHero;

    ChangeAiHeroPacket()
        : PacketOf(kPacketId)
    {
    }
    // The host's reaction.
    void ExecuteOnServer(WorldServer& server, WorldServerNetworkClient& sender) override;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int("playerIndex", playerIndex);
        io.Field("heroDefId", heroDefId);
    }
    void Log(const char* prefix) override;

    int32_t playerIndex = -1;
    // By name.
    EntityDefId heroDefId;
};
