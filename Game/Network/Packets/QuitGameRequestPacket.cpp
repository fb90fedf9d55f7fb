#include "Game/Network/Packets/QuitGameRequestPacket.h"

#include "Game/Network/Packets/PacketLogLine.h"

void QuitGameRequestPacket::Log(const char* prefix)
{
    LogPacketLine(prefix, "Reason", "%s", LogEnumText(reason));
}
