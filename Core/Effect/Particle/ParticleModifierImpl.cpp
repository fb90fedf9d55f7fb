/*
 * Small helpers shared by the modifier kinds: a clamped step towards a target and a test for
 * enough mass.
 */
#include "Core/Effect/Particle/ParticleModifierImpl.h"

#include "Core/Effect/Particle/ParticleState.h"
#include "Core/Math/MathLib.h"

namespace
{
constexpr float kModifierLeastMass = 0.01f;
}

float ParticleModifierImpl::Approach(float value, float stop, float rate, float dt)
{
    const double step = static_cast<double>(rate) * dt;
    // Example: from 1 towards 0 at rate 4, dt 0.1 gives 0.6, while dt 0.5 would give -1 and is
    // held at 0.
    if (stop <= value)
    {
        const float lowered = Rounded(value - step);
        return lowered <= stop ? stop : lowered;
    }
    const float raised = Rounded(value + step);
    return raised >= stop ? stop : raised;
}

bool ParticleModifierImpl::HasMass(const ParticleState& particle)
{
    // Strictly above: a mass of exactly 0.01 does not count.
    return particle.mass > kModifierLeastMass;
}
