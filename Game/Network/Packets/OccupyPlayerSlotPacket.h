// A client's request in game setup to take a seat, for itself or for a computer player.
#pragma once

#include "Game/Entity/Player/PlayerEnums.h"
#include "Game/Network/Packets/PacketFieldIo.h"
#include "Game/Network/Packets/PacketOf.h"

#include <cstdint>

class OccupyPlayerSlotPacket final : public PacketOf<OccupyPlayerSlotPacket>
{
public:
    static constexpr WorldPacketId kPacketId = WorldPacketId::OccupyPlayerSlot;

    OccupyPlayerSlotPacket()
        : PacketOf(kPacketId)
    {
    }
    // The host's reaction.
    void ExecuteOnServer(WorldServer& server, WorldServerNetworkClient& sender) override;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Bool("isAi", isAi);
        EnumNumberField(io, "playerAiDifficulty", playerAiDifficulty);
        io.Int("teamIndex", teamIndex);
        io.Int("slotIndex", slotIndex);
    }
    void Log(const char* prefix) override;

    bool isAi = false;
    PlayerAiDifficulty playerAiDifficulty = PlayerAiDifficulty::Invalid;
    int32_t teamIndex = -1;
    int32_t slotIndex = -1;
};
