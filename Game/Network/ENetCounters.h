// The traffic figures of one ENet host as debug counters, grouped under the network's name
// ("Network.Client", "Network.Server"): bytes and packets sent and received per second. ENet keeps
// running totals; each update feeds every counter the growth of its total since the last update.
// Main thread only.
#pragma once

#include "Core/Debug/RateCounter.h"

#include <array>
#include <cstdint>

// The four totals of an ENet host, as its network thread copies them.
struct ENetTotals
{
    uint32_t sentBytes = 0;
    uint32_t receivedBytes = 0;
    uint32_t sentPackets = 0;
    uint32_t receivedPackets = 0;
};

class ENetCounters
{
public:
    // name must outlive the counters.
    explicit ENetCounters(const char* name);
    ENetCounters(const ENetCounters&) = delete;
    ENetCounters& operator=(const ENetCounters&) = delete;

    // With the program's counter registry (g_counters); the owner unregisters before it goes.
    void Register();
    void Unregister();

    // A total never shrinks while the host lives (asserted); its growth goes to its counter.
    void Update(const ENetTotals& totals);
    // Back to totals of zero, for the next host, and nothing accumulated.
    void Reset();

    const RateCounter& GetSentBytes() const { return sentBytes.counter; }
    const RateCounter& GetReceivedBytes() const { return receivedBytes.counter; }
    const RateCounter& GetSentPackets() const { return sentPackets.counter; }
    const RateCounter& GetReceivedPackets() const { return receivedPackets.counter; }

private:
    struct TotalCounter
    {
        TotalCounter(const char* group, const char* name, float uiMaxValue);
        void Update(uint32_t newTotal);

        RateCounter counter;
        uint32_t lastTotal = 0;
    };

    // The four in the order they are registered.
    std::array<TotalCounter*, 4> All() { return {&sentBytes, &receivedBytes, &sentPackets, &receivedPackets}; }

    TotalCounter sentBytes;
    TotalCounter receivedBytes;
    TotalCounter sentPackets;
    TotalCounter receivedPackets;
};
