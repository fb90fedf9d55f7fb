/*
 * Integrates clock differences into a progress value; the bouncing form runs the plain update
 * first, then folds any overshoot back and flips the direction.
 */
#include "Core/Time/TimeGate.h"

#include "Core/Utility/Output.h"

void TimeGate::Update(float totalTimePeriod, float currentTime)
{
    const float deltaTime = currentTime - lastTime;
    // Stored on every call, so the first step is measured from whatever lastTime held before.
    lastTime = currentTime;
    ASSERT(deltaTime >= 0.f);
    float step = 0.0f;
    if (totalTimePeriod > 0.0f)
        step = deltaTime / totalTimePeriod;
    else
        ASSERT(totalTimePeriod > 0.f);
    if (isRising)
        progress += step;
    else
        progress -= step;
}

void TimeGate::UpdateBouncing(float totalTimePeriod, float currentTime)
{
    Update(totalTimePeriod, currentTime);
    if (isRising && progress > 1.0f)
    {
        isRising = false;
        const float excess = progress - 1.0f;
        // Rising to 1.25 gives 0.75; an excess above 1 lands on 0.
        progress = excess > 1.0f ? 0.0f : 1.0f - excess;
    }
    else if (!isRising && progress < 0.0f)
    {
        isRising = true;
        progress = -progress > 1.0f ? 1.0f : -progress;
    }
}
