/*
 * Ends the setup in the lobby, then kicks the clients the lobby names.
 */
#include "Game/Network/Packets/FinishGameSetupPacket.h"

#include "Game/WorldServer/WorldServer.h"
#include "Game/WorldServer/WorldServerNetworkClient.h"

void FinishGameSetupPacket::ExecuteOnServer(WorldServer& server, WorldServerNetworkClient& sender)
{
    Lobby::SocketUids kickedSockets;
    server.GetLobby().FinishGameSetup(sender.SocketUid(), kickedSockets);
    // Kicking waits until the lobby call has returned with its full list; an empty list kicks
    // nobody.
    for (int32_t i = 0; i < kickedSockets.Count(); ++i)
        server.KickClient(kickedSockets[i], KickReason::GameStarted);
}
