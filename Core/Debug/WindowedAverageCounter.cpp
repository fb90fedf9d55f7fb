/*
 * Keeps the samples in a ring: each snapshot steps to the next slot, 9 wrapping to 0, and clears
 * the oldest sample there.
 */
#include "Core/Debug/WindowedAverageCounter.h"

void WindowedAverageCounter::TakeSnapShot()
{
    sampleIndex = (sampleIndex + 1) % kSampleCount;
    samples[sampleIndex] = 0.0f;
}

void WindowedAverageCounter::UpdateValue(float)
{
    float sum = 0.0f;
    for (int32_t i = 0; i < kSampleCount; ++i)
        sum += samples[i];
    // The divisor is fixed: one sample of 50 among nine zeros gives 5.
    value = sum / static_cast<float>(kSampleCount);
}
