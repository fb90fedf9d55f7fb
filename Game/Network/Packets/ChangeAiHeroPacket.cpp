/*
 * Logs the choice and hands it to the host's lobby.
 */
#include "Game/Network/Packets/ChangeAiHeroPacket.h"

#include "Game/Network/Packets/PacketLogLine.h"
#include "Game/WorldServer/WorldServer.h"
#include "Game/WorldServer/WorldServerNetworkClient.h"

void ChangeAiHeroPacket::Log(const char* prefix)
{
    LogPacketLine(prefix, "PlayerIndex", "%d", playerIndex);
    LogPacketLine(prefix, "HeroDefId", "%s", heroDefId.GetName());
}

void ChangeAiHeroPacket::ExecuteOnServer(WorldServer& server, WorldServerNetworkClient& sender)
{
    // The seat comes from the packet, but who asks comes from the connection, so the lobby gets
    // both.
    server.GetLobby().ChangeAiHero(playerIndex, sender.SocketUid(), heroDefId);
}
