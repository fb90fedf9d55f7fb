#include "Game/Network/Packets/ChangePausedPacket.h"

#include "Game/Network/Packets/PacketLogLine.h"

void ChangePausedPacket::Log(const char* prefix)
{
    LogPacketLine(prefix, "NewIsPaused", "%s", LogBoolText(newIsPaused));
}
