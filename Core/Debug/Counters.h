// The registry of debug counters (g_counters). The game update calls Update
// once per frame, which updates every counter at most once per
// "UpdateIntervalTime" seconds of the program clock; the game render calls
// RenderUpdate once per rendered frame, which moves the windowed counters on.
// Main thread only.
#pragma once

#include "Core/Type/FixedVector.h"
#include "Core/Utility/Setting.h"

#include <cstdint>

class Counter;
class CounterAlertTriggeredCallback;

class Counters
{
public:
    static constexpr int32_t kMaxCounters = 100;

    Counters();
    // Every counter must have been removed, and the alert callback cleared, by now.
    ~Counters();
    Counters(const Counters&) = delete;
    Counters& operator=(const Counters&) = delete;

    // The four settings of the group "Counters".
    void RegisterSettings();
    void UnregisterSettings();

    // Not owned; the owner removes its counter before destroying it.
    void AddCounter(Counter* counter);
    void RemoveCounter(Counter* counter);
    int32_t CounterCount() const { return counters.Count(); }
    Counter* GetCounter(int32_t i) const { return counters[i]; }
    int32_t SnapShotCounterCount() const { return snapShotCounters.Count(); }

    void Update();
    void RenderUpdate();

    void SetCounterAlertTriggeredCallback(CounterAlertTriggeredCallback* callback);
    void ClearCounterAlertTriggeredCallback(CounterAlertTriggeredCallback* callback);
    CounterAlertTriggeredCallback* GetCounterAlertTriggeredCallback() const { return counterAlertTriggeredCallback; }

    Setting<float>& GetUpdateIntervalTime() { return updateIntervalTime; }

private:
    void AttemptUpdateCounters();
    void AttemptTakeSnapShots();

    FixedVector<Counter*, kMaxCounters> counters;
    FixedVector<Counter*, kMaxCounters> snapShotCounters;
    Setting<float> updateIntervalTime;
    // Stored with the group, but nothing reads them.
    Setting<bool> areSnapShotsEnabled;
    Setting<float> snapShotIntervalTime;
    Setting<int32_t> maxSnapShotCount;
    float lastUpdateTime = 0.0f;
    CounterAlertTriggeredCallback* counterAlertTriggeredCallback = nullptr;
};

extern Counters* g_counters;
