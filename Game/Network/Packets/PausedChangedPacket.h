// The PausedChanged packet of the match protocol; for now it carries nothing beyond its kind.
#pragma once

#include "Game/Network/Packets/Packet.h"

class PausedChangedPacket final : public Packet
{
public:
    static constexpr WorldPacketId kPacketId = WorldPacketId::PausedChanged;

    PausedChangedPacket()
        : Packet(kPacketId)
    {
    }
};
