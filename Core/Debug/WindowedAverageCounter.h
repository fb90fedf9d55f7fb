// A counter of the mean over the last 10 rendered frames: the owner adds to
// the current frame's sample, and each snapshot moves on to a fresh sample,
// dropping the oldest.
#pragma once

#include "Core/Debug/Counter.h"
#include "Core/Type/FixedArray.h"

class WindowedAverageCounter : public Counter
{
public:
    static constexpr int32_t kSampleCount = 10;

    using Counter::Counter;

    float GetValue() const override { return value; }
    bool TakesSnapShots() const override { return true; }
    void TakeSnapShot() override;
    void UpdateValue(float timeElapsed) override;

    void Add(float amount) { samples[sampleIndex] += amount; }

private:
    float value = 0.0f;
    int32_t sampleIndex = 0;
    FixedArray<float, kSampleCount> samples;
};
