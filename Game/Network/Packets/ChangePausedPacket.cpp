/*
 * Logs a pause request and passes it to the host with the sender's socket uid.
 */
#include "Game/Network/Packets/ChangePausedPacket.h"

#include "Game/Network/Packets/PacketLogLine.h"
#include "Game/WorldServer/WorldServer.h"
#include "Game/WorldServer/WorldServerNetworkClient.h"

void ChangePausedPacket::Log(const char* prefix)
{
    LogPacketLine(prefix, "NewIsPaused", "%s", LogBoolText(newIsPaused));
}

void ChangePausedPacket::ExecuteOnServer(WorldServer& server, WorldServerNetworkClient& sender)
{
    // The wanted state is sent, not a flip, so a repeated packet asks for the same again.
    server.ChangePaused(sender.SocketUid(), newIsPaused);
}
