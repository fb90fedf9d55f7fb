#include "Game/Network/Packets/KickPacket.h"

#include "Game/Network/Packets/PacketLogLine.h"

void KickPacket::Log(const char* prefix)
{
    LogPacketLine(prefix, "Reason", "%s", LogEnumText(reason));
}
