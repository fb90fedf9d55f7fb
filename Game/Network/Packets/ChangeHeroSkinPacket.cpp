#include "Game/Network/Packets/ChangeHeroSkinPacket.h"

#include "Game/Network/Packets/PacketLogLine.h"

void ChangeHeroSkinPacket::Log(const char* prefix)
{
    LogPacketLine(prefix, "HeroSkinDefId", "%s", heroSkinDefId.GetName());
}
