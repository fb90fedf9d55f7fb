/*
 * Hands the kit to the lobby under the socket uid of the connection it came from.
 */
#include "Game/Network/Packets/ChangeHeroKitPacket.h"

#include "Game/WorldServer/WorldServer.h"
#include "Game/WorldServer/WorldServerNetworkClient.h"

void ChangeHeroKitPacket::ExecuteOnServer(WorldServer& server, WorldServerNetworkClient& sender)
{
    server.GetLobby().ChangeHeroKit(sender.SocketUid(), heroKit);
}
