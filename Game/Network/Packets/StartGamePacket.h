// The host's start of the game once every connected human has loaded, with its paused state.
#pragma once

#include "Game/Network/Packets/PacketOf.h"

class StartGamePacket final : public PacketOf<StartGamePacket>
{
public:
    static constexpr WorldPacketId kPacketId = WorldPacketId::StartGame;

    StartGamePacket()
        : PacketOf(kPacketId)
    {
    }

    // The client's reaction.
    void ExecuteOnClient(WorldClient& client) override;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Bool("isPaused", isPaused);
    }
    void Log(const char* prefix) override;

    bool isPaused = false;
};
