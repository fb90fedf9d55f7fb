// A counter of amounts per second: the owner adds amounts as they occur, and
// each update divides what accumulated by the seconds since the last one.
#pragma once

#include "Core/Debug/Counter.h"

class RateCounter : public Counter
{
public:
    using Counter::Counter;

    float GetValue() const override { return value; }
    bool TakesSnapShots() const override { return false; }
    void TakeSnapShot() override;
    void UpdateValue(float timeElapsed) override;

    void Add(float amount) { accumulated += amount; }
    float GetAccumulated() const { return accumulated; }

private:
    float value = 0.0f;
    float accumulated = 0.0f;
};
