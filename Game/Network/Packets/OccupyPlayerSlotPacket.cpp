/*
 * Passes a seat request on to the host's lobby, which decides about it; nothing is changed here.
 */
#include "Game/Network/Packets/OccupyPlayerSlotPacket.h"

#include "Game/Network/Packets/PacketLogLine.h"
#include "Game/WorldServer/WorldServer.h"
#include "Game/WorldServer/WorldServerNetworkClient.h"

void OccupyPlayerSlotPacket::Log(const char* prefix)
{
    LogPacketLine(prefix, "IsAi", "%s", LogBoolText(isAi));
    LogPacketLine(prefix, "AiDifficulty", "%s", ToString(playerAiDifficulty));
    LogPacketLine(prefix, "TeamIndex", "%d", teamIndex);
}

void OccupyPlayerSlotPacket::ExecuteOnServer(WorldServer& server, WorldServerNetworkClient& sender)
{
    // The asker is named by its socket, not by a field of the packet, so a client can ask only in
    // its own name.
    server.GetLobby().OccupyPlayerSlot(sender.SocketUid(), teamIndex, isAi, playerAiDifficulty, slotIndex);
}
