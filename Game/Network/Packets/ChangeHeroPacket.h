// The ChangeHero packet of the match protocol; for now it carries nothing beyond its kind.
#pragma once

#include "Game/Network/Packets/Packet.h"

class ChangeHeroPacket final : public Packet
{
public:
    static constexpr WorldPacketId kPacketId = WorldPacketId::ChangeHero;

    ChangeHeroPacket()
        : Packet(kPacketId)
    {
    }
};
