// A client's kit for its hero.
#pragma once

#include "Game/Network/Packets/PacketOf.h"
#include "Game/World/PlayerSlots/PlayerSlotHeroKit.h"

class ChangeHeroKitPacket final : public PacketOf<ChangeHeroKitPacket>
{
public:
    static constexpr WorldPacketId kPacketId = WorldPacketId::ChangeHeroKit;

    // The gear travels by index; the receiver reads it in the form the sender wrote.
    ChangeHeroKitPacket()
        : PacketOf(kPacketId)
    {
        heroKit.ArchiveGearByIndex();
    }
    // The host's reaction.
    void ExecuteOnServer(WorldServer& server, WorldServerNetworkClient& sender) override;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Object("heroKit", heroKit);
    }

    PlayerSlotHeroKit heroKit;
};
