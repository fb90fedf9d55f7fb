// The SetupWorldWithServerState packet of the match protocol; for now it carries nothing beyond its kind.
#pragma once

#include "Game/Network/Packets/Packet.h"

class SetupWorldWithServerStatePacket final : public Packet
{
public:
    static constexpr WorldPacketId kPacketId = WorldPacketId::SetupWorldWithServerState;

    SetupWorldWithServerStatePacket()
        : Packet(kPacketId)
    {
    }
};
