/*
 * Applies the host's difference to the client's own lobby, which the earlier differences have
 * shaped.
 */
#include "Game/Network/Packets/LobbyDeltaPacket.h"

#include "Core/Utility/Output.h"
#include "Game/WorldClient/WorldClient.h"

void LobbyDeltaPacket::ExecuteOnClient(WorldClient& client)
{
    OUTPUT_PRINT("Received LobbyDelta");
    client.GetLobby().ApplyDelta(lobbyDelta);
}
