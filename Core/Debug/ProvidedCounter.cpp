/*
 * Pulls its value from the provider at each update and keeps it for GetValue. The counter passes
 * itself along, so one provider can serve several counters.
 */
#include "Core/Debug/ProvidedCounter.h"

#include "Core/Utility/Output.h"

ProvidedCounter::ProvidedCounter(const char* group, const char* name, int32_t displayType, float uiMaxValue,
                                 CounterValueProvider& provider_)
    : Counter(group, name, displayType, uiMaxValue)
    , provider(provider_)
{
}

void ProvidedCounter::TakeSnapShot()
{
    ASSERT(false);
}

void ProvidedCounter::UpdateValue(float)
{
    value = provider.GetCounterValue(*this);
}
