/*
 * Queries the latency simulator thousands of times and checks the release time and the loss flag
 * it writes into each decision. The fixture seeds its own random stream, installs it as
 * g_randomStream and switches the simulator on, so a test body has only to adjust the delay and
 * chance settings and call Decide. The fixed seed makes the draws repeat from run to run, which
 * lets the tests set bounds on random results. Release times are absolute, so a drawn delay has to
 * be worked out before the test clock moves on.
 */
#include "Game/Debug/DebugLatency.h"

#include "Core/Math/RandomStream.h"
#include "Core/Time/RealTime.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedTestClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace
{
// Enough draws to hit each of the eleven delays from 70 to 80 and to keep the share of lost
// packets near its chance.
constexpr int32_t kQueries = 2000;

// A seeded core stream installed for the test; the previous one comes back afterwards.
class DebugLatencyTest : public testing::Test
{
protected:
    DebugLatencyTest()
        : previousStream(g_randomStream)
    {
        stream.SetSeed(4711);
        g_randomStream = &stream;
        // Decide asserts that the simulator is enabled, so it is switched on here for the tests
        // that expect clean output.
        latency.isEnabled.SetValue(true);
    }
    // Runs before the member stream is destroyed, so the global doesn't keep a pointer to it.
    ~DebugLatencyTest() override { g_randomStream = previousStream; }

    // The delay each decision adds to the time of its query.
    int32_t Delay(const DebugLatencyDecision& decision) const
    {
        // Release times count from RealTime's start, so the present is put on the same base before
        // it is taken off. A packet released 75 ms from now gives 75, as long as the clock hasn't
        // advanced since Decide.
        return decision.releaseTime - static_cast<int32_t>(GetMillisecondTime() - RealTime::GetStartMilliseconds());
    }

    OutputCapture output;
    ScopedTestClock clock;
    RandomStream stream;
    RandomStream* previousStream;
    DebugLatency latency{"Debug-ClientLatency"};
};
}

TEST_F(DebugLatencyTest, EachGroupHasItsFourSettingsWithTheirDefaults)
{
    for (const char* group : {"Debug-ClientLatency", "Debug-ServerLatency"})
    {
        SCOPED_TRACE(group);
        const DebugLatency fresh(group);
        // Runs parallel to keys: entry i of one belongs to entry i of the other.
        const SettingBase* settings[] = {&fresh.isEnabled, &fresh.minDelay, &fresh.maxDelay, &fresh.lostChance};
        const char* keys[] = {"isEnabled", "minDelay", "maxDelay", "lostChance"};
        for (size_t i = 0; i < std::size(keys); ++i)
        {
            EXPECT_STREQ(settings[i]->GetName(), keys[i]);
            EXPECT_STREQ(settings[i]->GetGroupName(), group);
            // Never added to the setting system.
            EXPECT_EQ(settings[i]->GetGroup(), nullptr);
        }
        EXPECT_FALSE(fresh.isEnabled.GetValue());
        EXPECT_EQ(fresh.minDelay.GetValue(), 70);
        EXPECT_EQ(fresh.maxDelay.GetValue(), 80);
        EXPECT_EQ(fresh.lostChance.GetValue(), 0.1f);
    }
}

TEST_F(DebugLatencyTest, DelaysCoverTheWholeRangeAndAboutOnePacketInTenIsLost)
{
    clock.Advance(12345);
    std::set<int32_t> delays;
    int32_t lostCount = 0;
    for (int32_t i = 0; i < kQueries; ++i)
    {
        DebugLatencyDecision decision;
        latency.Decide(decision, 1);
        delays.insert(Delay(decision));
        lostCount += decision.isLost ? 1 : 0;
    }
    // Every delay from 70 to 80, both ends included, and nothing else.
    std::set<int32_t> range;
    for (int32_t delay = 70; delay <= 80; ++delay)
        range.insert(delay);
    // Comparing whole sets catches a delay that never came up as well as one outside the range.
    EXPECT_EQ(delays, range);
    // A chance of 0.1 gives about 200 losses in 2000 queries; the bounds are 100 and 400.
    EXPECT_GT(lostCount, kQueries / 20);
    EXPECT_LT(lostCount, kQueries / 5);
    EXPECT_TRUE(output.IsClean());
}

TEST_F(DebugLatencyTest, ChancesAndRangesAtTheirLimits)
{
    struct Case
    {
        float lostChance;
        int32_t minDelay;
        int32_t maxDelay;
        // A value of -1 means that the exact count is left open and some packets, but not the
        // whole lot, must be lost.
        int32_t expectedLost;
        int32_t expectedMinDelay;
        int32_t expectedMaxDelay;
    };
    const Case cases[] = {
        {0.0f, 70, 80, 0, 70, 80},
        {1.0f, 70, 80, kQueries, 70, 80},
        {0.5f, 25, 25, -1, 25, 25},
        {0.5f, 0, 0, -1, 0, 0},
    };
    for (const Case& item : cases)
    {
        SCOPED_TRACE(testing::Message() << item.lostChance << " " << item.minDelay << "-" << item.maxDelay);
        latency.lostChance.SetValue(item.lostChance);
        latency.minDelay.SetValue(item.minDelay);
        latency.maxDelay.SetValue(item.maxDelay);
        int32_t lostCount = 0;
        int32_t smallest = INT32_MAX;
        int32_t largest = INT32_MIN;
        for (int32_t i = 0; i < kQueries; ++i)
        {
            // Unreliable, so that no release is held back behind an earlier one.
            DebugLatencyDecision decision;
            latency.Decide(decision, 1);
            lostCount += decision.isLost ? 1 : 0;
            // Lost packets count here too. The case with a chance of 1 loses all 2000 and still
            // expects delays from 70 to 80, so a delay is decided whether or not the packet is
            // lost.
            smallest = std::min(smallest, Delay(decision));
            largest = std::max(largest, Delay(decision));
        }
        if (item.expectedLost >= 0)
            EXPECT_EQ(lostCount, item.expectedLost);
        else
            EXPECT_TRUE(lostCount > 0 && lostCount < kQueries) << lostCount;
        EXPECT_EQ(smallest, item.expectedMinDelay);
        EXPECT_EQ(largest, item.expectedMaxDelay);
    }
    EXPECT_TRUE(output.IsClean());
}

TEST_F(DebugLatencyTest, EveryQueryDrawsTwiceFromTheCoreStream)
{
    // Starts from the fixture's seed and draws twice for each decision, 20 times in all. The two
    // streams end in the same state only if Decide used up as many numbers, even with a loss
    // chance of 0.
    RandomStream twin;
    twin.SetSeed(4711);
    latency.lostChance.SetValue(0.0f);
    for (int32_t i = 0; i < 10; ++i)
    {
        DebugLatencyDecision decision;
        latency.Decide(decision, 0);
        twin.NextFloat();
        twin.NextFloat();
    }
    EXPECT_EQ(stream.GetIy(), twin.GetIy());
    EXPECT_EQ(stream.GetSeed(), twin.GetSeed());
}

TEST_F(DebugLatencyTest, ReliablePacketsAreNeverReleasedBeforeTheOnesDecidedEarlier)
{
    // The range is far wider than the clock steps of 0 to 2 ms. A delay of 180 followed by one of
    // 20 would put the second packet first if nothing held it back.
    latency.minDelay.SetValue(0);
    latency.maxDelay.SetValue(200);
    bool didUnreliablePass = false;
    int32_t previousReliable = INT32_MIN;
    int32_t previousUnreliable = INT32_MIN;
    for (int32_t i = 0; i < kQueries; ++i)
    {
        clock.Advance(static_cast<uint32_t>(i % 3));
        DebugLatencyDecision reliable;
        latency.Decide(reliable, DebugLatency::kReliableChannel);
        // Equal times are allowed: a packet that is held back may share the release time of the
        // one before it.
        EXPECT_GE(reliable.releaseTime, previousReliable);
        previousReliable = reliable.releaseTime;

        DebugLatencyDecision unreliable;
        latency.Decide(unreliable, 1);
        // A single overtaking anywhere in the run is enough.
        didUnreliablePass = didUnreliablePass || unreliable.releaseTime < previousUnreliable;
        previousUnreliable = unreliable.releaseTime;
    }
    // The other channel keeps its own draws: a later packet may come first.
    EXPECT_TRUE(didUnreliablePass);
}

TEST_F(DebugLatencyTest, MisuseIsReportedAndStillDecides)
{
    latency.isEnabled.SetValue(false);
    latency.minDelay.SetValue(90);
    latency.maxDelay.SetValue(80);
    DebugLatencyDecision decision;
    // A value that no expected result matches, so the check on the delay also shows that Decide
    // wrote the field despite both asserts.
    decision.releaseTime = -7;
    latency.Decide(decision, 1);
    EXPECT_EQ(output.Asserts(), (std::vector<std::string>{"isEnabled", "maxV >= minV"}));
    // The upside-down range gives its largest delay.
    EXPECT_EQ(Delay(decision), 80);
}
