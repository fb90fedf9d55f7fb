#include "Game/Network/Packets/ChangeHeroPacket.h"

#include "Game/Network/Packets/PacketLogLine.h"

void ChangeHeroPacket::Log(const char* prefix)
{
    LogPacketLine(prefix, "HeroDefId", "%s", heroDefId.GetName());
    LogPacketLine(prefix, "SkinDefId", "%s", skinDefId.GetName());
    LogPacketLine(prefix, "FamiliarItem", "%s", familiarItemDefId.GetName());
}
