#include "Game/Network/Packets/ChangeLoadStatePacket.h"

#include "Core/Time/RealTime.h"
#include "Core/Utility/Output.h"
#include "Game/Network/Packets/PacketLogLine.h"
#include "Game/WorldServer/WorldServer.h"
#include "Game/WorldServer/WorldServerNetworkClient.h"

#include <algorithm>

void ChangeLoadStatePacket::Log(const char* prefix)
{
    LogPacketLine(prefix, "LoadState", "%s", loadState.ToText().GetBuffer());
}

void ChangeLoadStatePacket::ExecuteOnServer(WorldServer& server, WorldServerNetworkClient& sender)
{
    const int32_t tick = loadState.worldTick;
    if (tick != -1)
    {
        // A loaded world is of a tick of this match: from its start, or from the state a rejoin
        // was sent, up to the host's own tick.
        const int32_t earliest = std::max(sender.joinTick, 0);
        if (!server.IsGameStarted() || tick < earliest || tick > server.GetServerWorld().GetTick())
        {
            OUTPUT_PRINT("*** Ignoring a load state of a tick outside the match. { SocketUid:%d , Tick:%d , "
                         "Earliest:%d , HostTick:%d }",
                         sender.SocketUid(), tick, earliest, server.GetServerWorld().GetTick());
            return;
        }
        sender.SetLastAckedTickFromLoadState(tick, RealTime::GetElapsedMilliseconds());
    }
    server.GetLobby().ChangeHumanLoadState(sender.SocketUid(), loadState);
}
