#include "Core/Debug/RateCounter.h"

#include "Core/Utility/Output.h"

void RateCounter::TakeSnapShot()
{
    ASSERT(false);
}

// If no time has passed the rate reads 0 and the accumulated amount is kept for the next update.
void RateCounter::UpdateValue(float timeElapsed)
{
    value = 0.0f;
    if (ASSERT(timeElapsed > 0.f))
    {
        value = accumulated / timeElapsed;
        accumulated = 0.0f;
    }
}
