/*
 * Removes the asking client from the match, noting its reason in the lobby first if the game is
 * not over yet.
 */
#include "Game/Network/Packets/QuitGameRequestPacket.h"

#include "Game/Network/Packets/PacketLogLine.h"
#include "Game/WorldServer/WorldServer.h"
#include "Game/WorldServer/WorldServerNetworkClient.h"

void QuitGameRequestPacket::Log(const char* prefix)
{
    LogPacketLine(prefix, "Reason", "%s", LogEnumText(reason));
}

void QuitGameRequestPacket::ExecuteOnServer(WorldServer& server, WorldServerNetworkClient& sender)
{
    const World* world = server.GetWorld();
    // Without a world no game can be over, so the reason is noted then too. After the game's end
    // it is not, but the kick still follows.
    if (world == nullptr || !world->GetGameOver().IsGameOver())
        server.GetLobby().SetQuitGameReason(sender.SocketUid(), reason);
    server.KickClient(sender.SocketUid(), KickReason::QuitGameRequest);
}
