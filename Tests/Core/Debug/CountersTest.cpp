/*
 * Drives the counter registry with a hand-set millisecond clock and checks when it updates its
 * counters, what it refuses and what it reports. The fixture puts its own registry in g_counters
 * and restarts RealTime at 0 ms, so a test moves time by writing g_testMilliseconds and then
 * calling Update. Failed asserts of the tested code land in the OutputCapture, where the tests
 * compare their texts. Counters are registered by address and have to be taken out before the
 * registry goes, since a registry destroyed with counters still listed asserts.
 */
#include "Core/Debug/Counters.h"

#include "Core/Debug/IntCounter.h"
#include "Core/Debug/RateCounter.h"
#include "Core/Debug/WindowedAverageCounter.h"
#include "Core/Time/MillisecondClock.h"
#include "Core/Time/RealTime.h"
#include "Core/Utility/SettingGroup.h"
#include "Support/OutputCapture.h"
#include "Support/RecordingArchive.h"
#include "Support/ScopedSettingSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// ReadTestClock has no object to read from, so the time lives at namespace scope. It outlasts a
// test, which is why the fixture sets it back to 0.
uint32_t g_testMilliseconds = 0;
uint32_t ReadTestClock()
{
    return g_testMilliseconds;
}

// A counter that notes the time of each of its updates.
class ElapsedRecorder : public IntCounter
{
public:
    ElapsedRecorder()
        : IntCounter("Test", "Recorder", 0, 1.0f)
    {
    }
    // Notes the argument instead of working out a value, so a test sees both how often the
    // registry updated the counter and with what elapsed time.
    void UpdateValue(float timeElapsed) override { updates.push_back(timeElapsed); }
    std::vector<float> updates;
};

// The program clock at 0 ms under the test's hand, and g_counters installed.
class CountersTest : public ::testing::Test
{
protected:
    CountersTest()
    {
        g_testMilliseconds = 0;
        SetMillisecondClock(&ReadTestClock);
        // Restarted only after the clock is swapped, so that RealTime counts from the test's 0 ms
        // and not from a time read off the former clock.
        RealTime::Restart();
        previous = g_counters;
        g_counters = &counters;
    }

    ~CountersTest() override
    {
        g_counters = previous;
        SetMillisecondClock(nullptr);
        RealTime::Restart();
    }

    OutputCapture capture;
    // Declared after capture and so destroyed before it: what the registry asserts in its
    // destructor still has a capture to land in.
    Counters counters;
    Counters* previous = nullptr;
};
}

TEST_F(CountersTest, CountersAreUpdatedOncePerIntervalWithTheTimeElapsed)
{
    ElapsedRecorder recorder;
    counters.AddCounter(&recorder);
    // Frames 0.4 s apart: the interval of 1 s has passed at the third frame.
    for (int32_t frame = 1; frame <= 6; ++frame)
    {
        // The third frame is at 1200 ms, so the counter gets 1.2. The next interval starts there
        // and not at 1000, which puts the second update at 2400 with 1.2 again; starting from 1000
        // would bring it at 2000 already.
        g_testMilliseconds = static_cast<uint32_t>(frame) * 400;
        counters.Update();
    }
    ASSERT_EQ(2u, recorder.updates.size());
    EXPECT_EQ(1.2f, recorder.updates[0]);
    EXPECT_EQ(1.2f, recorder.updates[1]);
    counters.RemoveCounter(&recorder);
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(CountersTest, TheIntervalComesFromItsSetting)
{
    ElapsedRecorder recorder;
    counters.AddCounter(&recorder);
    counters.GetUpdateIntervalTime().SetValue(0.25f);
    // 250 ms meets the interval exactly, so equality counts as passed. At 400 only 150 ms have
    // gone by and nothing happens; at 500 it is 250 again.
    g_testMilliseconds = 250;
    counters.Update();
    g_testMilliseconds = 400;
    counters.Update();
    g_testMilliseconds = 500;
    counters.Update();
    ASSERT_EQ(2u, recorder.updates.size());
    EXPECT_EQ(0.25f, recorder.updates[0]);
    EXPECT_EQ(0.25f, recorder.updates[1]);
    counters.RemoveCounter(&recorder);
}

TEST_F(CountersTest, AClockThatWentBackIsReportedAndTheIntervalStartsAgain)
{
    ElapsedRecorder recorder;
    counters.AddCounter(&recorder);
    // Five intervals pass in one step but give a single update: missed ones are not made up for.
    g_testMilliseconds = 5000;
    counters.Update();
    ASSERT_EQ(1u, recorder.updates.size());

    // The clock is now 4 s behind the last update. The assert fires, no counter is updated, and
    // the interval starts from 1000 ms, so the step to 2000 gives exactly 1 s.
    g_testMilliseconds = 1000;
    counters.Update();
    EXPECT_EQ(Strings{"timeSinceLastUpdate >= 0.f"}, capture.Asserts());
    g_testMilliseconds = 2000;
    counters.Update();
    ASSERT_EQ(2u, recorder.updates.size());
    EXPECT_EQ(1.0f, recorder.updates[1]);
    counters.RemoveCounter(&recorder);
}

TEST_F(CountersTest, RenderUpdateMovesOnlyTheWindowedCountersOn)
{
    IntCounter integer("Test", "Int", 0, 1.0f);
    WindowedAverageCounter windowed("Test", "Windowed", 0, 1.0f);
    counters.AddCounter(&integer);
    counters.AddCounter(&windowed);
    EXPECT_EQ(2, counters.CounterCount());
    EXPECT_EQ(1, counters.SnapShotCounterCount());

    // Ten snapshots drop a sample out of the window.
    windowed.Add(10.0f);
    for (int32_t frame = 0; frame < 9; ++frame)
        counters.RenderUpdate();
    windowed.Update(1.0f);
    EXPECT_EQ(1.0f, windowed.GetValue());
    counters.RenderUpdate();
    windowed.Update(1.0f);
    EXPECT_EQ(0.0f, windowed.GetValue());

    counters.RemoveCounter(&windowed);
    EXPECT_EQ(0, counters.SnapShotCounterCount());
    counters.RemoveCounter(&integer);
    EXPECT_EQ(0, counters.CounterCount());
    EXPECT_TRUE(capture.IsClean());
}

TEST_F(CountersTest, TheListHoldsAHundredCounters)
{
    std::vector<std::unique_ptr<WindowedAverageCounter>> all;
    // One more than fits. The 101st AddCounter asserts once and leaves the counter out of both
    // counts.
    for (int32_t i = 0; i < 101; ++i)
    {
        all.push_back(std::make_unique<WindowedAverageCounter>("Test", "Windowed", 0, 1.0f));
        counters.AddCounter(all.back().get());
    }
    EXPECT_EQ(Strings{"CanPushBack()"}, capture.Asserts());
    EXPECT_EQ(100, counters.CounterCount());
    EXPECT_EQ(100, counters.SnapShotCounterCount());
    // Runs after the expectations, because removing the 101st counter, which is not listed,
    // asserts in turn.
    for (auto& counter : all)
        counters.RemoveCounter(counter.get());
}

TEST_F(CountersTest, RemovingACounterThatIsNotListedIsReported)
{
    IntCounter stranger("Test", "Stranger", 0, 1.0f);
    counters.RemoveCounter(&stranger);
    EXPECT_EQ(Strings{"i != End()"}, capture.Asserts());
}

TEST_F(CountersTest, TheAlertCallbackIsSetOnceAndClearedByItsOwner)
{
    struct Callback : CounterAlertTriggeredCallback
    {
        void OnCounterAlertTriggered(Counter&) override {}
    } first, second;
    counters.SetCounterAlertTriggeredCallback(&first);
    // Asserts because a callback is set already, yet still replaces it: clearing with the first
    // one below then fails the owner check. The pointer becomes null all the same, so these
    // asserts report without stopping the call.
    counters.SetCounterAlertTriggeredCallback(&second);
    EXPECT_EQ(Strings{"counterAlertTriggeredCallback == NULL"}, capture.Asserts());
    capture.Clear();
    counters.ClearCounterAlertTriggeredCallback(&first);
    EXPECT_EQ(Strings{"counterAlertTriggeredCallback == callback"}, capture.Asserts());
    EXPECT_EQ(nullptr, counters.GetCounterAlertTriggeredCallback());
}

TEST_F(CountersTest, DestroyingTheRegistryInUseIsReported)
{
    IntCounter counter("Test", "Int", 0, 1.0f);
    struct Callback : CounterAlertTriggeredCallback
    {
        void OnCounterAlertTriggered(Counter&) override {}
    } callback;
    {
        // Lives in a block of its own, so that its destructor runs while the counter and the
        // callback are both still registered and alive.
        Counters registry;
        registry.AddCounter(&counter);
        registry.SetCounterAlertTriggeredCallback(&callback);
    }
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ((Strings{"counters.Count() == 0", "counterAlertTriggeredCallback == NULL"}), capture.Asserts());
}

TEST_F(CountersTest, TheFourSettingsFormTheGroupCounters)
{
    ScopedSettingSystem settingSystem;
    counters.RegisterSettings();
    SettingGroup* group = settingSystem->FindGroup("Counters");
    ASSERT_NE(nullptr, group);

    RecordingArchive archive;
    group->Write(archive);
    EXPECT_EQ((Strings{"UpdateIntervalTime", "AreSnapShotsEnabled", "SnapShotIntervalTime", "MaxSnapShotCount"}),
              archive.Labels());
    // In the order of the labels above, since the entries are compared by position.
    const Strings defaults = {"1", "true", "1", "60"};
    for (size_t i = 0; i < defaults.size(); ++i)
        EXPECT_EQ(defaults[i], archive.Entries()[i].value) << i;

    // A loaded interval drives the updates.
    RecordingArchive stored;
    stored.AddEntry("UpdateIntervalTime", "0.5");
    group->Read(stored);
    EXPECT_EQ(0.5f, counters.GetUpdateIntervalTime().GetValue());

    // Empties the group but leaves it in the setting system, so it can still be asked for its
    // count.
    counters.UnregisterSettings();
    EXPECT_EQ(0, group->SettingCount());
    EXPECT_TRUE(capture.IsClean());
}
