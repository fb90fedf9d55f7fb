/*
 * Hands the relayed line to the client, under the account the host filled in.
 */
#include "Game/Network/Packets/ReceiveChatPacket.h"

#include "Game/WorldClient/WorldClient.h"

void ReceiveChatPacket::ExecuteOnClient(WorldClient& client)
{
    client.ReceiveChat(senderAccountId, destination, message.GetBuffer());
}
