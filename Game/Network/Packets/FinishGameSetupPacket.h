// The FinishGameSetup packet of the match protocol; for now it carries nothing beyond its kind.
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
};
