// The running totals of an ENet host, stored by its network thread after each service and read by
// the main thread for the traffic counters; atomics, so neither side takes a lock for them.
#pragma once

#include "Game/Network/ENetCounters.h"

#include <atomic>
#include <cstdint>

struct _ENetHost;

class ENetSharedTotals
{
public:
    // Network thread: the host's totals as they stand now.
    void Store(const _ENetHost& host);
    // Back to zero, for the next host.
    void Clear();
    ENetTotals Load() const;

private:
    std::atomic<uint32_t> sentBytes{0};
    std::atomic<uint32_t> sentPackets{0};
    std::atomic<uint32_t> receivedBytes{0};
    std::atomic<uint32_t> receivedPackets{0};
};
