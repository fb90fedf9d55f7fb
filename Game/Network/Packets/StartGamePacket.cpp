#include "Game/Network/Packets/StartGamePacket.h"

#include "Core/Utility/Output.h"
#include "Game/Network/Packets/PacketLogLine.h"
#include "Game/WorldClient/WorldClient.h"

void StartGamePacket::Log(const char* prefix)
{
    LogPacketLine(prefix, "IsPaused", "%s", LogBoolText(isPaused));
}

void StartGamePacket::ExecuteOnClient(WorldClient& client)
{
    // Started once, and only on a loaded world: the host starts each game it set up once.
    const WorldClientLoading::LoadingState loadingState = client.GetLoading().GetLoadingState();
    if (client.IsGameStarted() || loadingState != WorldClientLoading::LoadingState::Loaded)
    {
        OUTPUT_PRINT("WorldClient refused StartGame { IsGameStarted:%s , LoadingState:%d }",
                     client.IsGameStarted() ? "true" : "false", static_cast<int32_t>(loadingState));
        return;
    }
    client.GetPause().SetServerPaused(isPaused);
    client.StartGame();
}
