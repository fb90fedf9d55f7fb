/*
 * Checks a received packet's direction before its virtual reaction runs. Each Receive method asks
 * whether clients send this kind, drops the packet with a log line if the direction is wrong, and
 * otherwise calls the matching Execute method.
 */
#include "Game/Network/Packets/Packet.h"

#include "Core/Utility/Output.h"

// Reached through ReceiveOnClient only by a kind that the host sends but that does not override
// this.
void Packet::ExecuteOnClient(WorldClient&)
{
    ASSERT(false);
}

void Packet::ExecuteOnServer(WorldServer&, WorldServerNetworkClient&)
{
    ASSERT(false);
}

void Packet::ReceiveOnClient(WorldClient& client)
{
    if (IsWorldPacketSentByClient(id))
    {
        OUTPUT_PRINT("Dropped %s: the host does not send it.", ToString(id));
        return;
    }
    ExecuteOnClient(client);
}

void Packet::ReceiveOnServer(WorldServer& server, WorldServerNetworkClient& sender)
{
    if (!IsWorldPacketSentByClient(id))
    {
        OUTPUT_PRINT("Dropped %s: clients do not send it.", ToString(id));
        return;
    }
    ExecuteOnServer(server, sender);
}
