// A client's lock, or unlock, of its hero choice. It has no fields.
#pragma once

#include "Game/Network/Packets/Packet.h"

class ChangeHeroLockedPacket final : public Packet
{
public:
    static constexpr WorldPacketId kPacketId = WorldPacketId::ChangeHeroLocked;

    ChangeHeroLockedPacket()
        : Packet(kPacketId)
    {
    }
    // The host's reaction.
    void ExecuteOnServer(WorldServer& server, WorldServerNetworkClient& sender) override;
};
