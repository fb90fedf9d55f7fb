// A client's request for a checksum validation, which the host grants only when allowed. It has no fields.
#pragma once

#include "Game/Network/Packets/Packet.h"

class ForceValidateChecksumPacket final : public Packet
{
public:
    static constexpr WorldPacketId kPacketId = WorldPacketId::ForceValidateChecksum;

    ForceValidateChecksumPacket()
        : Packet(kPacketId)
    {
    }
    // The host's reaction.
    void ExecuteOnServer(WorldServer& server, WorldServerNetworkClient& sender) override;
};
