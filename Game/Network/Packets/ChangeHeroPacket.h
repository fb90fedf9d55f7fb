// A client's hero choice in hero selection: hero, skin, familiar item and kit together.
#pragma once

#include "Game/Entity/EntityDefId.h"
#include "Game/Network/Packets/PacketOf.h"
#include "Game/World/PlayerSlots/PlayerSlotHeroKit.h"

class ChangeHeroPacket final : public PacketOf<ChangeHeroPacket>
{
public:
    static constexpr WorldPacketId kPacketId = WorldPacketId::ChangeHero;

    // The hero, the skin and the kit's gear travel by index, the familiar item by name.
    ChangeHeroPacket()
        : PacketOf(kPacketId)
        , heroDefId(EntityDefIdArchiveMode::ByIndex)
        , skinDefId(EntityDefIdArchiveMode::ByIndex)
    {
        heroKit.ArchiveGearByIndex();
    }
    // The host's reaction.
    void ExecuteOnServer(WorldServer& server, WorldServerNetworkClient& sender) override;

    template <typename Io>
    void Visit(Io& io)
    {
        io.Field("heroDefId", heroDefId);
        io.Field("skinDefId", skinDefId);
        io.Field("familiarItemDefId", familiarItemDefId);
        io.Object("heroKit", heroKit);
    }
    void Log(const char* prefix) override;

    EntityDefId heroDefId;
    EntityDefId skinDefId;
    EntityDefId familiarItemDefId;
    PlayerSlotHeroKit heroKit;
};
