/*
 * Turns ENet's running totals into rates: each Update adds to every counter the difference from
 * the total it saw last. The registry is given the counters by address, so this object must stay
 * alive from Register to Unregister. Reset belongs between two hosts, because the next host's
 * totals begin at zero again.
 */
#include "Game/Network/ENetCounters.h"

#include "Core/Debug/Counters.h"
#include "Core/Utility/Output.h"

namespace
{
constexpr float kBytesUiMaxValue = 100000.0f;
constexpr float kPacketsUiMaxValue = 1000.0f;
}

ENetCounters::TotalCounter::TotalCounter(const char* group, const char* name, float uiMaxValue)
    : counter(group, name, Counter::kDisplayOneDecimal, uiMaxValue)
{
}

void ENetCounters::TotalCounter::Update(uint32_t newTotal)
{
    // After 5000, a total of 200 asserts and then counts as 200 of growth.
    if (!ASSERT(newTotal >= lastTotal))
    {
        // A new host started from zero: its total is all growth.
        lastTotal = 0;
    }
    // Totals of 1000 and then 1500 add 500 here.
    counter.Add(static_cast<float>(newTotal - lastTotal));
    lastTotal = newTotal;
}

ENetCounters::ENetCounters(const char* name)
    : sentBytes(name, "Sent Bytes /sec", kBytesUiMaxValue)
    , receivedBytes(name, "Received Bytes /sec", kBytesUiMaxValue)
    , sentPackets(name, "Sent Packets /sec", kPacketsUiMaxValue)
    , receivedPackets(name, "Received Packets /sec", kPacketsUiMaxValue)
{
}

void ENetCounters::Register()
{
    if (!ASSERT(g_counters != NULL))
        return;
    for (TotalCounter* total : All())
        g_counters->AddCounter(&total->counter);
}

void ENetCounters::Unregister()
{
    if (!ASSERT(g_counters != NULL))
        return;
    for (TotalCounter* total : All())
        g_counters->RemoveCounter(&total->counter);
}

void ENetCounters::Update(const ENetTotals& totals)
{
    sentBytes.Update(totals.sentBytes);
    receivedBytes.Update(totals.receivedBytes);
    sentPackets.Update(totals.sentPackets);
    receivedPackets.Update(totals.receivedPackets);
}

void ENetCounters::Reset()
{
    for (TotalCounter* total : All())
    {
        // With zero as the last total, the next host's first figure counts in full.
        total->lastTotal = 0;
        // What accumulated since the counter's last update goes with the host.
        total->counter.Add(-total->counter.GetAccumulated());
    }
}
