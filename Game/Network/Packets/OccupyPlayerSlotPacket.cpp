#include "Game/Network/Packets/OccupyPlayerSlotPacket.h"

#include "Game/Network/Packets/PacketLogLine.h"

void OccupyPlayerSlotPacket::Log(const char* prefix)
{
    LogPacketLine(prefix, "IsAi", "%s", LogBoolText(isAi));
    LogPacketLine(prefix, "AiDifficulty", "%s", ToString(playerAiDifficulty));
    LogPacketLine(prefix, "TeamIndex", "%d", teamIndex);
}
