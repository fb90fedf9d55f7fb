// A counter whose value another object provides at each update (the memory
// object provides its sizes this way).
#pragma once

#include "Core/Debug/Counter.h"

class CounterValueProvider
{
public:
    virtual float GetCounterValue(const Counter& counter) = 0;

protected:
    ~CounterValueProvider() = default;
};

class ProvidedCounter : public Counter
{
public:
    // The provider must outlive the counter.
    ProvidedCounter(const char* group, const char* name, int32_t displayType, float uiMaxValue,
                    CounterValueProvider& provider);

    float GetValue() const override { return value; }
    bool TakesSnapShots() const override { return false; }
    void TakeSnapShot() override;
    void UpdateValue(float timeElapsed) override;

private:
    CounterValueProvider& provider;
    float value = -1.0f;
};
