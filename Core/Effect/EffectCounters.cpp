/*
 * Keeps the particle systems' counts and shows them through the debug counter list. The counters
 * are members of one object, and registering passes their addresses to g_counters, so the object
 * has to stay in place until UnregisterCounters has run. Counting goes through the static Add,
 * which finds the object by the global pointer and does not depend on registration.
 */
#include "Core/Effect/EffectCounters.h"

#include "Core/Debug/Counters.h"
#include "Core/Utility/Output.h"

#include <algorithm>
#include <limits>

EffectCounters* g_effectCounters = nullptr;

namespace
{
constexpr const char* kEffectCounterGroup = "Effects";
}

EffectCounters::EffectCounters()
    : particles(kEffectCounterGroup, "# Particles", Counter::kDisplayInteger, 1000.0f)
    , particleEmitters(kEffectCounterGroup, "# Particle Emitters", Counter::kDisplayInteger, 100.0f)
    , particleModifiers(kEffectCounterGroup, "# Particle Modifiers", Counter::kDisplayInteger, 100.0f)
    , missedParticleEffects(kEffectCounterGroup, "# Missed Particle Effects", Counter::kDisplayInteger, 10.0f)
    , missedParticles(kEffectCounterGroup, "# Missed Particles", Counter::kDisplayInteger, 100.0f)
    , particleRenderBuckets(kEffectCounterGroup, "# Particle Render Buckets", Counter::kDisplayInteger, 1000.0f)
    , missedParticleRenderBuckets(kEffectCounterGroup, "# Missed Particle Render Buckets", Counter::kDisplayInteger,
                                  100.0f)
{
    // Any refusal shows: the pools are sized so that none happens.
    for (IntCounter* missed : {&missedParticleEffects, &missedParticles, &missedParticleRenderBuckets})
        missed->SetAlert(true, 0.0f);
}

void EffectCounters::RegisterCounters()
{
    // ASSERT yields its condition, so a missing counter list or a second registration is reported
    // and then left without effect.
    if (!ASSERT(g_counters != NULL) || !ASSERT(!isRegistered))
        return;
    for (IntCounter* counter : {&particles, &particleEmitters, &particleModifiers, &particleRenderBuckets,
                                &missedParticleEffects, &missedParticles, &missedParticleRenderBuckets})
        g_counters->AddCounter(counter);
    isRegistered = true;
}

void EffectCounters::UnregisterCounters()
{
    // The flag is tested first and without an assertion, so unregistering twice, or without having
    // registered, returns quietly even when the counter list is gone.
    if (!isRegistered || !ASSERT(g_counters != NULL))
        return;
    for (IntCounter* counter : {&particles, &particleEmitters, &particleModifiers, &particleRenderBuckets,
                                &missedParticleEffects, &missedParticles, &missedParticleRenderBuckets})
        g_counters->RemoveCounter(counter);
    isRegistered = false;
}

// The counter is named by a pointer to member, such as &EffectCounters::particles, so callers need
// no instance; a negative delta counts down.
void EffectCounters::Add(IntCounter EffectCounters::*counter, int32_t delta)
{
    if (g_effectCounters == nullptr)
        return;
    IntCounter& target = g_effectCounters->*counter;
    // A count of refusals can pass any bound; it stops at the largest value.
    const int64_t sum = static_cast<int64_t>(target.GetIntValue()) + delta;
    // The sum is made in 64 bits because signed 32-bit overflow is undefined: 2147483647 plus 1
    // becomes 2147483648 and is clamped back to 2147483647.
    target.SetValue(static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())));
}
