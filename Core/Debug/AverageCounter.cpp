/*
 * Divides the sum gathered since the last update by the sample count, then restarts both; without
 * samples the value is 0.
 */
#include "Core/Debug/AverageCounter.h"

#include "Core/Utility/Output.h"

void AverageCounter::TakeSnapShot()
{
    ASSERT(false);
}

void AverageCounter::UpdateValue(float)
{
    value = 0.0f;
    if (sampleCount > 0.0f)
    {
        value = sum / sampleCount;
        sum = 0.0f;
        sampleCount = 0.0f;
    }
}
