// The host's start of a new game, to every joined client: the game mode, the seats, the seed and
// the shared debug switches.
#pragma once

#include "Core/String/FixedString.h"
#include "Game/Network/Packets/PacketOf.h"
#include "Game/World/DebugWorldState.h"
#include "Game/World/PlayerSlots/PlayerSlots.h"

#include <cstdint>

class SetupWorldWithNewGamePacket final : public PacketOf<SetupWorldWithNewGamePacket>
{
public:
    static constexpr WorldPacketId kPacketId = WorldPacketId::SetupWorldWithNewGame;

    SetupWorldWithNewGamePacket()
        : PacketOf(kPacketId)
    {
    }

    // The client's reaction.
    void ExecuteOnClient(WorldClient& client) override;

    template <typename Io>
    void Visit(Io& io)
    {
        io.String("worldGameModeId", worldGameModeId.GetBuffer(), worldGameModeId.kCapacity);
        io.Object("playerSlots", playerSlots);
        io.Int("randomSeed", randomSeed);
        io.Object("debugWorldState", debugWorldState);
    }
    // The mode, the count of humans and of computer players, the seed.
    void Log(const char* prefix) override;

    FixedString<256> worldGameModeId;
    PlayerSlots playerSlots;
    int32_t randomSeed = 0;
    DebugWorldState debugWorldState;
};
