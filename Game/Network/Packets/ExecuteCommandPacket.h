// The ExecuteCommand packet of the match protocol; for now it carries nothing beyond its kind.
#pragma once

#include "Game/Network/Packets/Packet.h"

class ExecuteCommandPacket final : public Packet
{
public:
    static constexpr WorldPacketId kPacketId = WorldPacketId::ExecuteCommand;

    ExecuteCommandPacket()
        : Packet(kPacketId)
    {
    }
};
