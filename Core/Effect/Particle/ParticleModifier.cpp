#include "Core/Effect/Particle/ParticleModifier.h"

#include "Core/Effect/Particle/ParticleModifierDef.h"
#include "Core/Effect/Particle/ParticleState.h"
#include "Core/Math/MathLib.h"
#include "Core/Utility/Output.h"

float ParticleModifier::GetAnchoredTime(const ParticleModifier& modifier, const ParticleState& particle, float t)
{
    if (!ASSERT(modifier.def != NULL))
        return t;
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
    const float phase = FMod(t, period);
    const float periodCount = Floor(static_cast<float>(static_cast<double>(t) / period));
    windowStart = static_cast<float>(static_cast<double>(windowStart) + static_cast<double>(periodCount) * period);
    return windowTime >= phase;
}
