#include "Game/Network/Packets/ChangeLoadStatePacket.h"

#include "Core/Time/RealTime.h"
#include "Game/Network/Packets/PacketLogLine.h"
#include "Game/WorldServer/WorldServer.h"
#include "Game/WorldServer/WorldServerNetworkClient.h"

void ChangeLoadStatePacket::Log(const char* prefix)
{
    LogPacketLine(prefix, "LoadState", "%s", loadState.ToText().GetBuffer());
}

void ChangeLoadStatePacket::ExecuteOnServer(WorldServer& server, WorldServerNetworkClient& sender)
{
    if (loadState.worldTick != -1)
        sender.SetLastAckedTickFromLoadState(loadState.worldTick, RealTime::GetElapsedMilliseconds());
    server.GetLobby().ChangeHumanLoadState(sender.SocketUid(), loadState);
}
