#include "Game/Network/Packets/SetupWorldWithNewGamePacket.h"

#include "Game/Network/Packets/PacketLogLine.h"

void SetupWorldWithNewGamePacket::Log(const char* prefix)
{
    LogPacketLine(prefix, "WorldGameModeId", "%s", worldGameModeId.GetBuffer());
    LogPacketLine(prefix, "HumanCount", "%d", playerSlots.CountHumans());
    LogPacketLine(prefix, "AiCount", "%d", playerSlots.CountAi());
    LogPacketLine(prefix, "RandomSeed", "%d", randomSeed);
}
