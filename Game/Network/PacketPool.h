// Creates the packet object of a kind and takes it back. Every kind shares the one "PacketPool"
// (g_packetPool), whose slots fit the largest packet class; past its 100 slots packets come from
// the heap after the pool's one warning.
#pragma once

#include "Game/Network/WorldPacketId.h"

#include <cstdint>

class Packet;
class Pool;

class PacketPool
{
public:
    static constexpr uint32_t kPoolCapacity = 100;

    // A new packet of the kind; null, with an error report, for a number that is no kind (a
    // peer's byte) or when there is no pool.
    static Packet* Create(WorldPacketId id);
    // Destroys the packet and gives its memory back; null is allowed.
    static void Release(Packet* packet);
    // The byte size of the largest packet class: the pool's slot size.
    static uint32_t GetLargestPacketSize();
};

extern Pool* g_packetPool;
// The set-up pool of the game systems' start-up.
Pool* CreatePacketPool();
