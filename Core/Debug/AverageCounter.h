// A counter of the mean of the samples its owner added since the last update.
#pragma once

#include "Core/Debug/Counter.h"

class AverageCounter : public Counter
{
public:
    using Counter::Counter;

    float GetValue() const override { return value; }
    bool TakesSnapShots() const override { return false; }
    void TakeSnapShot() override;
    void UpdateValue(float timeElapsed) override;

    // sampleCount samples adding up to sum.
    void AddSamples(float sum_, float sampleCount_ = 1.0f)
    {
        sum += sum_;
        sampleCount += sampleCount_;
    }

private:
    float value = 0.0f;
    float sum = 0.0f;
    float sampleCount = 0.0f;
};
