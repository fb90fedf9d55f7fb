#include "Game/Network/Packets/StartGamePacket.h"

#include "Game/Network/Packets/PacketLogLine.h"

void StartGamePacket::Log(const char* prefix)
{
    LogPacketLine(prefix, "IsPaused", "%s", LogBoolText(isPaused));
}
