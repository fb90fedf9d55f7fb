/*
 * Hands a client's request to leave a seat to the server's lobby, and logs the one field it
 * carries.
 */
#include "Game/Network/Packets/UnoccupyPlayerSlotPacket.h"

#include "Game/Network/Packets/PacketLogLine.h"
#include "Game/WorldServer/WorldServer.h"
#include "Game/WorldServer/WorldServerNetworkClient.h"

void UnoccupyPlayerSlotPacket::Log(const char* prefix)
{
    LogPacketLine(prefix, "PlayerSlotIndex", "%d", playerSlotIndex);
}

void UnoccupyPlayerSlotPacket::ExecuteOnServer(WorldServer& server, WorldServerNetworkClient& sender)
{
    // Who is asking comes from the sender's connection, not from the packet, which carries only
    // the seat index (-1 until set).
    server.GetLobby().UnoccupyPlayerSlot(sender.SocketUid(), playerSlotIndex);
}
