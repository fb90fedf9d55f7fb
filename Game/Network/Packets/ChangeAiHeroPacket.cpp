#include "Game/Network/Packets/ChangeAiHeroPacket.h"

#include "Game/Network/Packets/PacketLogLine.h"

void ChangeAiHeroPacket::Log(const char* prefix)
{
    LogPacketLine(prefix, "PlayerIndex", "%d", playerIndex);
    LogPacketLine(prefix, "HeroDefId", "%s", heroDefId.GetName());
}
