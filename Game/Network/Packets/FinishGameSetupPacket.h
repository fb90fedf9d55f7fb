// A client's end of the game setup: the lobby moves on to hero selection. It has no fields.
#pragma once

#include "Game/Network/Packets/Packet.h"

class FinishGameSetupPacket final : public Packet
{
public:
    static constexpr WorldPacketId kPacketId = WorldPacketId::FinishGameSetup;

    FinishGameSetupPacket()
        : Packet(kPacketId)
    {
    }
    // The host's reaction.
    void ExecuteOnServer(WorldServer& server, WorldServerNetworkClient& sender) override;
};
