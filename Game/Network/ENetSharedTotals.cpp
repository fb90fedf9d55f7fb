/*
 * Passes four totals between threads through separate atomics: a Load that runs during a Store can
 * mix old and new figures, but each figure is whole, and the counters use each by itself.
 */
#include "Game/Network/ENetSharedTotals.h"

#include <enet/enet.h>

void ENetSharedTotals::Store(const _ENetHost& host)
{
    sentBytes.store(host.totalSentData);
    sentPackets.store(host.totalSentPackets);
    receivedBytes.store(host.totalReceivedData);
    receivedPackets.store(host.totalReceivedPackets);
}

void ENetSharedTotals::Clear()
{
    sentBytes.store(0);
    sentPackets.store(0);
    receivedBytes.store(0);
    receivedPackets.store(0);
}

ENetTotals ENetSharedTotals::Load() const
{
    ENetTotals totals;
    totals.sentBytes = sentBytes.load();
    totals.receivedBytes = receivedBytes.load();
    totals.sentPackets = sentPackets.load();
    totals.receivedPackets = receivedPackets.load();
    return totals;
}
