// A named diagnostic figure (a frame time, a memory size, a network rate) that
// its owner feeds and the counter registry samples at a fixed interval. Each
// update notes the minimum and maximum since the last reset for the analysis
// report and may raise a one-time alert above a threshold. Main thread only.
#pragma once

#include <cstdint>

class Counter
{
public:
    // Display types of ValueToString.
    static constexpr int32_t kDisplayInteger = 0;    // "%d" of the truncated value
    static constexpr int32_t kDisplayOneDecimal = 1; // one decimal place
    static constexpr int32_t kDisplayBytes = 2;      // megabytes with one decimal place, then the bytes
    static constexpr int32_t kDisplayMegabytes = 3;  // "%.2f MB"

    // group and name must outlive the counter. uiMaxValue, the top of the
    // display range, must be above 0.
    Counter(const char* group, const char* name, int32_t displayType, float uiMaxValue);
    virtual ~Counter() = default;
    Counter(const Counter&) = delete;
    Counter& operator=(const Counter&) = delete;

    virtual float GetValue() const = 0;
    // Whether the registry calls TakeSnapShot once per rendered frame.
    virtual bool TakesSnapShots() const = 0;
    virtual void TakeSnapShot() = 0;
    // timeElapsed: seconds since the counter's last update.
    virtual void UpdateValue(float timeElapsed) = 0;

    // Updates the value, then the extremes and the alert.
    void Update(float timeElapsed);

    // The text of a value in the counter's display type, cut to size characters.
    void ValueToString(float value, char* buffer, int32_t size) const;

    const char* GetGroup() const { return group; }
    const char* GetName() const { return name; }
    int32_t GetDisplayType() const { return displayType; }
    float GetUiMaxValue() const { return uiMaxValue; }

    float GetMin() const { return min; }
    float GetMax() const { return max; }
    // False until an update has taken the extreme, and again after ResetMinMax.
    bool IsMinSet() const { return !resetMin; }
    bool IsMaxSet() const { return !resetMax; }
    // The next update starts the extremes afresh.
    void ResetMinMax()
    {
        resetMin = true;
        resetMax = true;
    }

    // The alert fires once, the first time an update finds the value above the threshold.
    void SetAlert(bool enabled, float threshold)
    {
        alertEnabled = enabled;
        alertThreshold = threshold;
    }
    bool IsAlertEnabled() const { return alertEnabled; }
    float GetAlertThreshold() const { return alertThreshold; }
    bool IsAlertTriggered() const { return alertTriggered; }

private:
    const char* group;
    const char* name;
    bool resetMin = true;
    float min = 0.0f;
    bool resetMax = true;
    float max = 0.0f;
    int32_t displayType;
    float uiMaxValue;
    bool alertEnabled = false;
    float alertThreshold = 0.0f;
    bool alertTriggered = false;
};

// Told once when a counter's alert fires.
class CounterAlertTriggeredCallback
{
public:
    virtual void OnCounterAlertTriggered(Counter& counter) = 0;

protected:
    ~CounterAlertTriggeredCallback() = default;
};
