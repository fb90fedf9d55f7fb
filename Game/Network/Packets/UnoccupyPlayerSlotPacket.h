// The UnoccupyPlayerSlot packet of the match protocol; for now it carries nothing beyond its kind.
#pragma once

#include "Game/Network/Packets/Packet.h"

class UnoccupyPlayerSlotPacket final : public Packet
{
public:
    static constexpr WorldPacketId kPacketId = WorldPacketId::UnoccupyPlayerSlot;

    UnoccupyPlayerSlotPacket()
        : Packet(kPacketId)
    {
    }
};
