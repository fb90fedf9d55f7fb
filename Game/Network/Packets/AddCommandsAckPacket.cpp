/*
 * Passes the tick a client acknowledges to that client's record on the host, stamped with the
 * host's own clock.
 */
#include "Game/Network/Packets/AddCommandsAckPacket.h"

#include "Core/Time/RealTime.h"
#include "Game/WorldServer/WorldServer.h"
#include "Game/WorldServer/WorldServerNetworkClient.h"

void AddCommandsAckPacket::ExecuteOnServer(WorldServer& server, WorldServerNetworkClient& sender)
{
    // A tick that this check refuses leaves the sender's record untouched.
    if (server.HasReachedClientTick(sender, tick))
        sender.Acknowledge(tick, RealTime::GetElapsedMilliseconds());
}
