// The host's news of an accepted pause change, to every joined client: who changed it, how many
// pauses that player has left, and the new state.
#pragma once

#include "Core/String/FixedString.h"
#include "Game/Network/Packets/PacketOf.h"

#include <cstdint>

class PausedChangedPacket final : public PacketOf<PausedChangedPacket>
{
public:
    static constexpr WorldPacketId kPacketId = WorldPacketId::PausedChanged;

    PausedChangedPacket()
        : PacketOf(kPacketId)
    {
    }

    // The client's reaction.
    void ExecuteOnClient(WorldClient& client) override;

    template <typename Io>
    void Visit(Io& io)
    {
        io.String("playerName", playerName.GetBuffer(), playerName.kCapacity);
        io.Int("remainingPauseCount", remainingPauseCount);
        io.Bool("newIsPaused", newIsPaused);
    }
    void Log(const char* prefix) override;

    FixedString<256> playerName;
    int32_t remainingPauseCount = 0;
    bool newIsPaused = false;
};
