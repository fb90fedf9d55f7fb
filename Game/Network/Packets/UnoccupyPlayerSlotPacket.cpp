#include "Game/Network/Packets/UnoccupyPlayerSlotPacket.h"

#include "Game/Network/Packets/PacketLogLine.h"

void UnoccupyPlayerSlotPacket::Log(const char* prefix)
{
    LogPacketLine(prefix, "PlayerSlotIndex", "%d", playerSlotIndex);
}
