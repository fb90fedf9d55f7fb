// A client's request in game setup to leave a seat.
#pragma once

#include "Game/Network/Packets/PacketOf.h"

#include <cstdint>

class UnoccupyPlayerSlotPacket final : public PacketOf<UnoccupyPlayerSlotPacket>
{
public:
    static constexpr WorldPacketId kPacketId = WorldPacketId::UnoccupyPlayerSlot;

    UnoccupyPlayerSlotPacket()
        : PacketOf(kPacketId)
    {
    }
    // The host's reaction.
    void ExecuteOnServer(WorldServer& server, WorldServerNetworkClient& sender) override;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Int("playerSlotIndex", playerSlotIndex);
    }
    void Log(const char* prefix) override;

    int32_t playerSlotIndex = -1;
};
