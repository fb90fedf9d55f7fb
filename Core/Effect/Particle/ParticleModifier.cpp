/*
 * Sets up a running modifier from its definition and decides whether it acts on a particle of a
 * given age. Init must come first, since the timing methods read def and the values drawn there.
 * IsInWindow picks the rule by the definition's time context and leaves anchoring to
 * GetAnchoredTime and repetition to IsInRepeatWindow. It also reports a window start, in seconds
 * of particle age.
 */
#include "Core/Effect/Particle/ParticleModifier.h"

#include "Core/Effect/Particle/ParticleModifierDef.h"
#include "Core/Effect/Particle/ParticleModifierImpl.h"
#include "Core/Effect/Particle/ParticleState.h"
#include "Core/Math/MathLib.h"
#include "Core/Math/RandomStream.h"
#include "Core/Utility/Output.h"

float ParticleModifier::GetAnchoredTime(const ParticleModifier& modifier, const ParticleState& particle, float t)
{
    if (!ASSERT(modifier.def != NULL))
        return t;
    // With a duration of 5 s and t = 1, the End anchor gives an age of 4 s.
    if (modifier.def->modifyParticleTimeAnchor == ParticleModifierTimeAnchor::End)
        return static_cast<float>(static_cast<double>(particle.duration) - t);
    return t;
}

bool ParticleModifier::IsInRepeatWindow(const ParticleModifier& modifier, const ParticleState& particle,
                                        bool withInitialDelay, float& windowStart)
{
    const float repeatDelay = modifier.modifyParticleRepeatDelayTime;
    const float windowTime = modifier.modifyParticleTime;
    windowStart = 0.0f;
    // Window plus pause. Zero or less would make the FMod and the division below meaningless, so
    // the next check stops it.
    const float period = static_cast<float>(static_cast<double>(repeatDelay) + windowTime);
    // Also false for NaN.
    if (!(period > 0.0f))
        return false;
    float t = particle.timeElapsed;
    if (withInitialDelay)
    {
        t = static_cast<float>(static_cast<double>(t) - repeatDelay);
        windowStart = repeatDelay;
    }
    if (!(t > 0.0f))
        return false;
    // Example with a window of 1 s and a delay of 2 s, so a period of 3: age 7 gives phase 1,
    // count 2 and windowStart 6, and is just inside. With the initial delay t is 5, giving phase
    // 2, count 1 and windowStart 2 + 3 = 5, in the gap.
    const float phase = FMod(t, period);
    const float periodCount = Floor(static_cast<float>(static_cast<double>(t) / period));
    windowStart = static_cast<float>(static_cast<double>(windowStart) + static_cast<double>(periodCount) * period);
    return windowTime >= phase;
}

namespace
{
float DrawModifierLimit(const FloatLimit& limit, RandomStream& stream)
{
    // An infinite limit takes nothing from the stream, so switching it on or off shifts the values
    // drawn after it. The 0 alone does not say "infinite"; the definition's isInfinite does.
    return limit.isInfinite ? 0.0f : limit.limit.Random(stream);
}

// Whether age lies between two bounds given in either order, both included.
bool IsAgeBetween(float age, float bound0, float bound1)
{
    // Either order is needed because the End anchor swaps the bounds: the range 1 to 2 with a
    // duration of 5 becomes 4 and 3.
    return bound0 <= bound1 ? bound0 <= age && age <= bound1 : bound1 <= age && age <= bound0;
}
}

// The order of the draws is part of the result: the same stream gives other values if two of these
// lines change places. The effect pointer is not set here.
void ParticleModifier::Init(const ParticleModifierDef& newDef, RandomStream& stream)
{
    def = &newDef;
    impl = newDef.GetImpl();
    // Cleared first, so slots that the kind's InitData does not fill hold 0 and nothing from an
    // earlier Init.
    for (float& value : data)
        value = 0.0f;
    if (ASSERT_AS(impl != nullptr, "false"))
        impl->InitData(data, stream);
    startDelay = newDef.startDelay.Random(stream);
    durationLimit = DrawModifierLimit(newDef.duration, stream);
    maxParticleCountLimit = DrawModifierLimit(newDef.maxParticleCount, stream);
    modifyParticleTime = newDef.modifyParticleTime.Random(stream);
    modifyParticleRepeatDelayTime = newDef.modifyParticleRepeatDelayTime.Random(stream);
}

bool ParticleModifier::IsInWindow(const ParticleState& particle, float& windowStart) const
{
    windowStart = 0.0f;
    if (!ASSERT(def != NULL))
        return false;
    const float age = particle.timeElapsed;
    switch (def->modifyParticleTimeContext)
    {
    case ParticleModifierTimeContext::Always:
        return true;
    case ParticleModifierTimeContext::Before:
        // Before and After both include the drawn time itself, so at exactly that age either one
        // holds.
        return age <= GetAnchoredTime(*this, particle, modifyParticleTime);
    case ParticleModifierTimeContext::After:
    {
        const float time = GetAnchoredTime(*this, particle, modifyParticleTime);
        windowStart = time;
        return time <= age;
    }
    case ParticleModifierTimeContext::Inside:
    {
        // Inside and Outside use both ends of the definition's range, not the drawn
        // modifyParticleTime, so these bounds are the same for each modifier made from the
        // definition.
        const float first = GetAnchoredTime(*this, particle, def->modifyParticleTime.min);
        const float last = GetAnchoredTime(*this, particle, def->modifyParticleTime.max);
        windowStart = first;
        return IsAgeBetween(age, first, last);
    }
    case ParticleModifierTimeContext::Outside:
    {
        const float first = GetAnchoredTime(*this, particle, def->modifyParticleTime.min);
        const float last = GetAnchoredTime(*this, particle, def->modifyParticleTime.max);
        // With times counted from birth and a range of 1 to 3, age 0.5 lies in the stretch that
        // began at 0, and age 4 in the one that began at 3.
        windowStart = age < first ? 0.0f : last;
        return !IsAgeBetween(age, first, last);
    }
    case ParticleModifierTimeContext::Repeat:
        return IsInRepeatWindow(*this, particle, false, windowStart);
    case ParticleModifierTimeContext::RepeatWithInitialDelay:
        return IsInRepeatWindow(*this, particle, true, windowStart);
    default:
        ASSERT(false);
        return false;
    }
}
