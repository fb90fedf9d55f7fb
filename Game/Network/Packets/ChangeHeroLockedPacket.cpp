/*
 * Flips the sender's hero lock; no wanted state travels, so two packets ask for two flips.
 */
#include "Game/Network/Packets/ChangeHeroLockedPacket.h"

#include "Game/WorldServer/WorldServer.h"
#include "Game/WorldServer/WorldServerNetworkClient.h"

void ChangeHeroLockedPacket::ExecuteOnServer(WorldServer& server, WorldServerNetworkClient& sender)
{
    server.GetLobby().ToggleIsHeroLocked(sender.SocketUid());
}
