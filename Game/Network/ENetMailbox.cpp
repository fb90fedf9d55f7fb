/*
 * Lets the mailbox template handle ENet packets without including ENet's header.
 */
#include "Game/Network/ENetMailbox.h"

#include <enet/enet.h>

void DestroyENetPacket(ENetPacket* packet)
{
    enet_packet_destroy(packet);
}

bool IsENetPacketTaken(const ENetPacket* packet)
{
    return packet->referenceCount != 0;
}
