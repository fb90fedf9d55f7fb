/*
 * Checks that ENetCounters turns running network totals into growth. Each Update is given the
 * totals so far, adds the difference from the previous totals to the counters and measures the
 * next call against the new ones. Reset clears both the accumulated values and the remembered
 * totals. Register and Unregister work on the registry that g_counters points at.
 */
#include "Game/Network/ENetCounters.h"

#include "Core/Debug/Counters.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedGlobal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The four arguments share one type, so a mix-up compiles: bytes come before packets, and sent
// before received in each pair.
ENetTotals Totals(uint32_t sentBytes, uint32_t receivedBytes, uint32_t sentPackets, uint32_t receivedPackets)
{
    ENetTotals totals;
    totals.sentBytes = sentBytes;
    totals.receivedBytes = receivedBytes;
    totals.sentPackets = sentPackets;
    totals.receivedPackets = receivedPackets;
    return totals;
}
} // namespace

TEST(ENetCountersTest, EachCounterTakesTheGrowthOfItsTotal)
{
    ENetCounters counters("Network.Client");
    counters.Update(Totals(100, 40, 3, 2));
    // Sent bytes take 100 and then 250 - 100 = 150, received bytes 40 and then 0, so each
    // accumulated value equals the last total.
    counters.Update(Totals(250, 40, 7, 5));
    EXPECT_FLOAT_EQ(250.0f, counters.GetSentBytes().GetAccumulated());
    EXPECT_FLOAT_EQ(40.0f, counters.GetReceivedBytes().GetAccumulated());
    EXPECT_FLOAT_EQ(7.0f, counters.GetSentPackets().GetAccumulated());
    EXPECT_FLOAT_EQ(5.0f, counters.GetReceivedPackets().GetAccumulated());
}

TEST(ENetCountersTest, TheCountersAreNamedUnderTheNetworkWithTheirDisplayRanges)
{
    ENetCounters counters("Network.Server");
    const struct
    {
        // A reference, so the table looks at the counters object's own members, which must outlive
        // it.
        const RateCounter& counter;
        const char* name;
        float uiMaxValue;
    } cases[] = {{counters.GetSentBytes(), "Sent Bytes /sec", 100000.0f},
                 {counters.GetReceivedBytes(), "Received Bytes /sec", 100000.0f},
                 {counters.GetSentPackets(), "Sent Packets /sec", 1000.0f},
                 {counters.GetReceivedPackets(), "Received Packets /sec", 1000.0f}};
    for (const auto& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        EXPECT_STREQ("Network.Server", entry.counter.GetGroup());
        EXPECT_STREQ(entry.name, entry.counter.GetName());
        EXPECT_EQ(Counter::kDisplayOneDecimal, entry.counter.GetDisplayType());
        EXPECT_FLOAT_EQ(entry.uiMaxValue, entry.counter.GetUiMaxValue());
    }
}

TEST(ENetCountersTest, AResetStartsFromZeroTotalsWithNothingAccumulated)
{
    ENetCounters counters("Network.Client");
    counters.Update(Totals(500, 500, 5, 5));
    counters.Reset();
    EXPECT_FLOAT_EQ(0.0f, counters.GetSentBytes().GetAccumulated());
    OutputCapture capture;
    // Measured against a total of 0, this adds 20. Had the 500 been remembered, 20 would be a
    // shrinking total and raise an assert.
    counters.Update(Totals(20, 10, 1, 1));
    EXPECT_TRUE(capture.IsClean());
    EXPECT_FLOAT_EQ(20.0f, counters.GetSentBytes().GetAccumulated());
    EXPECT_FLOAT_EQ(10.0f, counters.GetReceivedBytes().GetAccumulated());
}

TEST(ENetCountersTest, AShrinkingTotalIsReportedAndCountedAsANewHostsTotal)
{
    ENetCounters counters("Network.Client");
    counters.Update(Totals(500, 0, 0, 0));
    OutputCapture capture;
    counters.Update(Totals(30, 0, 0, 0));
    EXPECT_EQ(std::vector<std::string>{"newTotal >= lastTotal"}, capture.Asserts());
    // 500 from the first update, then the whole 30 rather than 30 - 500 = -470.
    EXPECT_FLOAT_EQ(530.0f, counters.GetSentBytes().GetAccumulated());
}

TEST(ENetCountersTest, RegisteringAddsTheFourCountersToTheRegistryAndUnregisteringTakesThemOut)
{
    Counters registry;
    // Declared after registry and before counters, so at the end of the test the counters go
    // first, then this, then the registry.
    const ScopedGlobal<Counters> countersGlobal(g_counters, &registry);
    ENetCounters counters("Network.Client");
    counters.Register();
    ASSERT_EQ(4, registry.CounterCount());
    EXPECT_STREQ("Sent Bytes /sec", registry.GetCounter(0)->GetName());
    EXPECT_STREQ("Received Packets /sec", registry.GetCounter(3)->GetName());
    counters.Unregister();
    EXPECT_EQ(0, registry.CounterCount());
}
