// The ChangePlayerGameRewardState packet of the match protocol; for now it carries nothing beyond its kind.
#pragma once

#include "Game/Network/Packets/Packet.h"

class ChangePlayerGameRewardStatePacket final : public Packet
{
public:
    static constexpr WorldPacketId kPacketId = WorldPacketId::ChangePlayerGameRewardState;

    ChangePlayerGameRewardStatePacket()
        : Packet(kPacketId)
    {
    }
};
