#include "Game/Network/Packets/PausedChangedPacket.h"

#include "Game/Network/Packets/PacketLogLine.h"

void PausedChangedPacket::Log(const char* prefix)
{
    LogPacketLine(prefix, "PlayerName", "%s", playerName.GetBuffer());
    LogPacketLine(prefix, "RemainingPauses", "%d", remainingPauseCount);
    LogPacketLine(prefix, "NewIsPaused", "%s", LogBoolText(newIsPaused));
}
