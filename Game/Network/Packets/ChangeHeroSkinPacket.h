// A client's skin choice for its hero.
#pragma once

#include "Game/Entity/EntityDefId.h"
#include "Game/Network/Packets/PacketOf.h"

class ChangeHeroSkinPacket final : public PacketOf<ChangeHeroSkinPacket>
{
public:
    static constexpr WorldPacketId kPacketId = WorldPacketId::ChangeHeroSkin;

    // The index form is set on construction, before any read or write, so both ends agree on how
    // the skin travels.
    ChangeHeroSkinPacket()
        : PacketOf(kPacketId)
        , heroSkinDefId(EntityDefIdArchiveMode::ByIndex)
    {
    }
    // The host's reaction.
    void ExecuteOnServer(WorldServer& server, WorldServerNetworkClient& sender) override;

    // One visitor describes the fields for whichever Io is passed, which keeps their order and
    // labels the same.
    template <typename Io>
    void Visit(Io& io)
    {
        io.Field("heroSkinDefId", heroSkinDefId);
    }
    void Log(const char* prefix) override;

    EntityDefId heroSkinDefId;
};
