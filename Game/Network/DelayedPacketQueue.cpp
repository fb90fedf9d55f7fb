/*
 * Hold declines a packet, loses it to the pool or appends it with its release time; after true the
 * caller must not touch the packet again.
 */
#include "Game/Network/DelayedPacketQueue.h"

#include "Game/Debug/DebugLatency.h"
#include "Game/Network/WorldPacketId.h"

bool DelayedPacketQueue::Hold(Packet* packet, int32_t channel, int32_t senderId, DebugLatency* latency)
{
    if (latency == nullptr || !latency->isEnabled.GetValue())
        return false;
    DebugLatencyDecision decision;
    latency->Decide(decision, channel);
    // Only the unsequenced channel may lose packets; reliable ones are only held.
    if (decision.isLost && channel == kUnsequencedPacketChannel)
    {
        PacketPool::Release(packet);
        ++lostCount;
        return true;
    }
    // A loss decided for any other channel ends here too, as a delay.
    held.push_back({packet, senderId, decision.releaseTime});
    return true;
}

void DelayedPacketQueue::Clear()
{
    for (const HeldPacket& entry : held)
        PacketPool::Release(entry.packet);
    held.clear();
    lostCount = 0;
}
