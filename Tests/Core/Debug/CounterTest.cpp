/*
 * Checks the shared behaviour of counters through their concrete types: extremes, alerts, text
 * output and snapshots. A counter receives a value and takes it over in Update, which also tracks
 * minimum and maximum and tests the alert, so tests call Update before reading results. Alerts
 * travel from the counter through the global Counters object to a callback.
 */
#include "Core/Debug/Counter.h"

#include "Core/Debug/AverageCounter.h"
#include "Core/Debug/Counters.h"
#include "Core/Debug/IntCounter.h"
#include "Core/Debug/ProvidedCounter.h"
#include "Core/Debug/RateCounter.h"
#include "Core/Debug/WindowedAverageCounter.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

struct AlertRecorder : CounterAlertTriggeredCallback
{
    void OnCounterAlertTriggered(Counter& counter) override { names.emplace_back(counter.GetName()); }
    Strings names;
};

// Stands in for a live source; a test changes value between updates.
struct FixedProvider : CounterValueProvider
{
    float GetCounterValue(const Counter&) override { return value; }
    float value = 0.0f;
};

// The buffer has exactly the size passed on, and its 'x' filling ensures that a terminator can
// only come from ValueToString. At least one element is allocated even for a size of zero or less.
std::string ToText(int32_t displayType, float value, int32_t size = 256)
{
    IntCounter counter("Test", "Display", displayType, 1.0f);
    std::vector<char> buffer(static_cast<size_t>(size > 0 ? size : 1), 'x');
    counter.ValueToString(value, buffer.data(), size);
    return std::string(buffer.data());
}
}

TEST(CounterTest, ConstructionKeepsTheDisplayFieldsAndRefusesAnEmptyRange)
{
    OutputCapture capture;
    IntCounter counter("Render", "Draw Calls", Counter::kDisplayInteger, 500.0f);
    EXPECT_STREQ("Render", counter.GetGroup());
    EXPECT_STREQ("Draw Calls", counter.GetName());
    EXPECT_EQ(Counter::kDisplayInteger, counter.GetDisplayType());
    EXPECT_EQ(500.0f, counter.GetUiMaxValue());
    EXPECT_EQ(0.0f, counter.GetMin());
    EXPECT_EQ(0.0f, counter.GetMax());
    EXPECT_FALSE(counter.IsAlertEnabled());
    EXPECT_FALSE(counter.IsAlertTriggered());
    EXPECT_TRUE(capture.IsClean());

    // The range must be above 0, so 0 itself triggers the assertion, whose captured text is the
    // condition.
    IntCounter empty("Render", "Empty", Counter::kDisplayInteger, 0.0f);
    EXPECT_EQ(Strings{"uiMaxValue > 0.f"}, capture.Asserts());
}

TEST(CounterTest, UpdateTracksTheExtremesSinceTheLastReset)
{
    IntCounter counter("Test", "Value", Counter::kDisplayInteger, 10.0f);
    const int32_t values[] = {5, 8, 3, 6};
    for (int32_t value : values)
    {
        counter.SetValue(value);
        counter.Update(1.0f);
    }
    EXPECT_EQ(3.0f, counter.GetMin());
    EXPECT_EQ(8.0f, counter.GetMax());

    // The first update after a reset takes its value for both extremes, even above the old minimum.
    counter.ResetMinMax();
    counter.SetValue(7);
    counter.Update(1.0f);
    EXPECT_EQ(7.0f, counter.GetMin());
    EXPECT_EQ(7.0f, counter.GetMax());
}

TEST(CounterTest, AnAlertFiresOnceHoweverLongTheValueStaysAbove)
{
    OutputCapture capture;
    Counters counters;
    Counters* previous = g_counters;
    // The counter finds the callback through this global. It is put back before the local Counters
    // object is destroyed.
    g_counters = &counters;
    AlertRecorder recorder;
    counters.SetCounterAlertTriggeredCallback(&recorder);

    IntCounter counter("Test", "Frame Time", Counter::kDisplayInteger, 100.0f);
    counter.SetAlert(true, 50.0f);
    // With a limit of 50, the value 50 does not fire and 51 does. 70 stays above, and even the
    // drop to 10 does not arm the alert again, so 90 adds no second name.
    const int32_t values[] = {50, 51, 70, 10, 90};
    for (int32_t value : values)
    {
        counter.SetValue(value);
        counter.Update(1.0f);
    }
    EXPECT_EQ(Strings{"Frame Time"}, recorder.names);
    EXPECT_TRUE(counter.IsAlertTriggered());

    // A disabled alert never fires.
    IntCounter quiet("Test", "Quiet", Counter::kDisplayInteger, 100.0f);
    quiet.SetAlert(false, 0.0f);
    quiet.SetValue(99);
    quiet.Update(1.0f);
    EXPECT_FALSE(quiet.IsAlertTriggered());
    EXPECT_EQ(1u, recorder.names.size());

    counters.ClearCounterAlertTriggeredCallback(&recorder);
    g_counters = previous;
    EXPECT_TRUE(capture.IsClean());
}

// Being triggered is a state of the counter itself and does not depend on anybody being told.
TEST(CounterTest, AnAlertWithoutACallbackIsStillNoted)
{
    IntCounter counter("Test", "Value", Counter::kDisplayInteger, 100.0f);
    counter.SetAlert(true, 1.0f);
    counter.SetValue(2);
    counter.Update(1.0f);
    EXPECT_TRUE(counter.IsAlertTriggered());
}

TEST(CounterTest, ValueToStringFollowsTheDisplayType)
{
    OutputCapture capture;
    struct Case
    {
        int32_t displayType;
        float value;
        const char* text;
    };
    // Integers are cut toward zero, limited to the int32_t range, and NaN becomes 0. Bytes are
    // shown in units of 1048576 with the raw count in brackets: 1572864 / 1048576 = 1.5. The raw
    // count is padded to five places, may exceed the int32_t range and is held at 0 for negative
    // values. Unknown display types give an empty text.
    const Case cases[] = {
        {Counter::kDisplayInteger, 12.9f, "12"},
        {Counter::kDisplayInteger, -3.7f, "-3"},
        {Counter::kDisplayInteger, 1e20f, "2147483647"},
        {Counter::kDisplayInteger, std::nanf(""), "0"},
        {Counter::kDisplayOneDecimal, 3.14159f, "3.1"},
        {Counter::kDisplayOneDecimal, 99.96f, "100.0"},
        {Counter::kDisplayBytes, 1572864.0f, "1.5  [1572864]"},
        {Counter::kDisplayBytes, 512.0f, "0.0  [  512]"},
        {Counter::kDisplayBytes, 52428800.0f, "50.0 [52428800]"},
        {Counter::kDisplayBytes, 3221225472.0f, "3072.0 [3221225472]"},
        {Counter::kDisplayBytes, -5.0f, "-0.0 [    0]"},
        {Counter::kDisplayMegabytes, 12.345f, "12.35 MB"},
        {Counter::kDisplayMegabytes, 0.0f, "0.00 MB"},
        {4, 1.0f, ""},
        {-1, 1.0f, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, ToText(c.displayType, c.value)) << c.displayType << " " << c.value;
    EXPECT_TRUE(capture.IsClean());
}

TEST(CounterTest, ValueToStringCutsToTheCallersBufferAndReportsTheCut)
{
    OutputCapture capture;
    // Four bytes hold three characters and the terminator, so "12.35 MB" is cut to "12.".
    EXPECT_EQ("12.", ToText(Counter::kDisplayMegabytes, 12.345f, 4));
    ASSERT_EQ(1u, capture.Errors().size());
    EXPECT_EQ(0u, capture.Errors()[0].rfind("StringCopy failed.", 0));
}

// TakeSnapShot may be called only where TakesSnapShots is true; the other counter types answer the
// call with an assertion.
TEST(CounterTest, OnlyTheWindowedAverageTakesSnapShots)
{
    OutputCapture capture;
    // Declared before the counters, so it is destroyed after the one that refers to it.
    FixedProvider provider;
    std::unique_ptr<Counter> others[] = {
        std::make_unique<IntCounter>("T", "Int", 0, 1.0f),
        std::make_unique<RateCounter>("T", "Rate", 0, 1.0f),
        std::make_unique<AverageCounter>("T", "Average", 0, 1.0f),
        std::make_unique<ProvidedCounter>("T", "Provided", 0, 1.0f, provider),
    };
    for (const std::unique_ptr<Counter>& counter : others)
    {
        capture.Clear();
        EXPECT_FALSE(counter->TakesSnapShots()) << counter->GetName();
        counter->TakeSnapShot();
        EXPECT_EQ(Strings{"false"}, capture.Asserts()) << counter->GetName();
    }

    capture.Clear();
    WindowedAverageCounter windowed("T", "Windowed", 0, 1.0f);
    EXPECT_TRUE(windowed.TakesSnapShots());
    windowed.TakeSnapShot();
    EXPECT_TRUE(capture.IsClean());
}

TEST(CounterTest, IntegerAndProvidedValuesAreTakenAsTheyAre)
{
    IntCounter integer("T", "Int", 0, 1.0f);
    integer.SetValue(-12);
    integer.Update(1.0f);
    EXPECT_EQ(-12.0f, integer.GetValue());

    FixedProvider provider;
    ProvidedCounter provided("T", "Provided", 0, 1.0f, provider);
    // Before the first Update the value is -1, although the provider would return 0: the provider
    // is asked in Update and not when the counter is built.
    EXPECT_EQ(-1.0f, provided.GetValue());
    provider.value = 42.5f;
    provided.Update(1.0f);
    EXPECT_EQ(42.5f, provided.GetValue());
    EXPECT_EQ(42.5f, provided.GetMax());
}
