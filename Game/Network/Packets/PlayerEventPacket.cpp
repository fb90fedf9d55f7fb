#include "Game/Network/Packets/PlayerEventPacket.h"

#include "Game/Network/Packets/PacketLogLine.h"

void PlayerEventPacket::Log(const char* prefix)
{
    LogPacketLine(prefix, "EventType", "%s", LogEnumText(eventType));
    LogPacketLine(prefix, "PlayerName", "%s", playerName.GetBuffer());
    LogPacketLine(prefix, "LobbyState", "%s", LogEnumText(lobbyState));
}
