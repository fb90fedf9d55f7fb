#include "Game/Network/Packets/ChangeLoadStatePacket.h"

#include "Game/Network/Packets/PacketLogLine.h"

void ChangeLoadStatePacket::Log(const char* prefix)
{
    LogPacketLine(prefix, "LoadState", "%s", loadState.ToText().GetBuffer());
}
