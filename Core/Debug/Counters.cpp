/*
 * Drives counters that others own, through two lists of bare pointers. Update runs the interval
 * pass, which updates the whole list once updateIntervalTime has gone by, while RenderUpdate calls
 * TakeSnapShot on the counters that asked for it when they were added. The registry also holds the
 * one alert callback, which a counter fetches through g_counters when its threshold is passed.
 */
#include "Core/Debug/Counters.h"

#include "Core/Debug/Counter.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/Time/RealTime.h"
#include "Core/Utility/Output.h"
#include "Core/Utility/SettingSystem.h"

Counters* g_counters = nullptr;

namespace
{
constexpr const char* kSettingGroup = "Counters";
}

Counters::Counters()
    : updateIntervalTime("UpdateIntervalTime", kSettingGroup, 1.0f)
    , areSnapShotsEnabled("AreSnapShotsEnabled", kSettingGroup, true)
    , snapShotIntervalTime("SnapShotIntervalTime", kSettingGroup, 1.0f)
    , maxSnapShotCount("MaxSnapShotCount", kSettingGroup, 60)
{
}

Counters::~Counters()
{
    // The owners have to remove their counters and clear the callback before the registry goes.
    ASSERT(counters.Count() == 0);
    ASSERT(counterAlertTriggeredCallback == NULL);
}

void Counters::RegisterSettings()
{
    if (!ASSERT(g_settingSystem != NULL))
        return;
    // The settings are members passed by address, so UnregisterSettings has to run while this
    // object is still alive.
    g_settingSystem->AddSetting(&updateIntervalTime);
    g_settingSystem->AddSetting(&areSnapShotsEnabled);
    g_settingSystem->AddSetting(&snapShotIntervalTime);
    g_settingSystem->AddSetting(&maxSnapShotCount);
}

void Counters::UnregisterSettings()
{
    if (!ASSERT(g_settingSystem != NULL))
        return;
    g_settingSystem->RemoveSetting(&updateIntervalTime);
    g_settingSystem->RemoveSetting(&areSnapShotsEnabled);
    g_settingSystem->RemoveSetting(&snapShotIntervalTime);
    g_settingSystem->RemoveSetting(&maxSnapShotCount);
}

void Counters::AddCounter(Counter* counter)
{
    if (!ASSERT(counter != NULL))
        return;
    // A counter the full list refuses stays out of the snapshot list too.
    if (!ASSERT_AS(counters.CanPushBack(), "CanPushBack()"))
        return;
    counters.PushBack(counter);
    // Asked only here, so a counter that changes its answer later stays in the list it was given.
    if (counter->TakesSnapShots())
        snapShotCounters.PushBack(counter);
}

void Counters::RemoveCounter(Counter* counter)
{
    counters.Remove(counter);
    // TryRemove, because a counter that takes no snapshots is not in this list.
    snapShotCounters.TryRemove(counter);
}

void Counters::Update()
{
    ProfilerScope scope("Counters::Update");
    AttemptUpdateCounters();
    AttemptTakeSnapShots();
}

void Counters::RenderUpdate()
{
    ProfilerScope scope("Counters::RenderUpdate");
    for (int32_t i = 0; i < snapShotCounters.Count(); ++i)
        snapShotCounters[i]->TakeSnapShot();
}

void Counters::AttemptUpdateCounters()
{
    ProfilerScope scope("AttemptUpdateCounters");
    const float timeSinceLastUpdate = RealTime::GetSeconds() - lastUpdateTime;
    if (!ASSERT(timeSinceLastUpdate >= 0.f))
    {
        // The clock went back (it wraps after 49.7 days): start the interval again from now.
        lastUpdateTime = RealTime::GetSeconds();
        return;
    }
    // Counters are passed the time that really went by, not the setting: with an interval of 1 and
    // a check after 1.2 seconds, they get 1.2.
    if (updateIntervalTime.GetValue() <= timeSinceLastUpdate)
    {
        for (int32_t i = 0; i < counters.Count(); ++i)
            counters[i]->Update(timeSinceLastUpdate);
        // The clock is read again after the loop, so the time the updates took does not count
        // towards the next interval.
        lastUpdateTime = RealTime::GetSeconds();
    }
}

void Counters::AttemptTakeSnapShots()
{
    ProfilerScope scope("AttemptTakeSnapShots");
}

void Counters::SetCounterAlertTriggeredCallback(CounterAlertTriggeredCallback* callback)
{
    // There is room for one callback, so the previous one is to be cleared before another is set.
    ASSERT(counterAlertTriggeredCallback == NULL);
    counterAlertTriggeredCallback = callback;
}

void Counters::ClearCounterAlertTriggeredCallback(CounterAlertTriggeredCallback* callback)
{
    ASSERT(counterAlertTriggeredCallback == callback);
    counterAlertTriggeredCallback = nullptr;
}
