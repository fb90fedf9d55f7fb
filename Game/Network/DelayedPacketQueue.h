// The received packets that a network's simulated latency (DebugLatency) holds back, each with who
// sent it and the time it may be handled, in arrival order; and the count of those it lost. The
// host and the client hold their packets alike. Main thread only.
//
// Ownership: a held packet is the queue's until it is released to its handler, after which it
// goes back to the PacketPool; Clear and the destructor release what is still held.
#pragma once

#include "Core/Time/RealTime.h"
#include "Game/Network/PacketPool.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class DebugLatency;
class Packet;

class DelayedPacketQueue
{
public:
    DelayedPacketQueue() = default;
    ~DelayedPacketQueue() { Clear(); }
    DelayedPacketQueue(const DelayedPacketQueue&) = delete;
    DelayedPacketQueue& operator=(const DelayedPacketQueue&) = delete;

    // False with no latency or the latency off: the caller handles the packet now. Otherwise the
    // packet is the queue's: lost when the latency decides so and it came on the unsequenced
    // channel (reliable packets are only held), else held until its release time.
    bool Hold(Packet* packet, int32_t channel, int32_t senderId, DebugLatency* latency);

    // Each held packet whose release time has come, in order, to handle(packet, senderId), then
    // back to the pool; the packets not yet due keep their order. A handler may Clear the queue.
    template <typename Handle>
    void ReleaseDue(Handle&& handle)
    {
        const int32_t now = RealTime::GetElapsedMilliseconds();
        // By index, taking each due packet out before its handler runs.
        size_t i = 0;
        while (i < held.size())
        {
            if (now - held[i].releaseTime < 0)
            {
                ++i;
                continue;
            }
            const HeldPacket due = held[i];
            held.erase(held.begin() + static_cast<std::ptrdiff_t>(i));
            handle(*due.packet, due.senderId);
            PacketPool::Release(due.packet);
        }
    }

    // Every held packet back to the pool, and the lost count zeroed.
    void Clear();

    int32_t HeldCount() const { return static_cast<int32_t>(held.size()); }
    // Packets lost since the last Clear.
    int32_t LostCount() const { return lostCount; }

private:
    struct HeldPacket
    {
        Packet* packet;
        int32_t senderId;
        // Milliseconds since the program started.
        int32_t releaseTime;
    };

    std::vector<HeldPacket> held;
    int32_t lostCount = 0;
};
