/*
 * Moves a particle's alpha toward a stop value. InitData draws the rate and the stop into slots 0
 * and 4 of the data, and Apply reads the same slots at each step, so the two must agree.
 */
#include "Core/Effect/Particle/AlphaModifierImpl.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Effect/Particle/ParticleState.h"
#include "Core/Reflect/ReflectionValueList.h"

DEFINE_READ_WRITE_THROUGH_VISIT(AlphaModifierImpl)

template <typename Io>
void AlphaModifierImpl::Visit(Io& io)
{
    io.Object("stopAlpha", stopAlpha);
    io.Object("changeRate", changeRate);
}

void AlphaModifierImpl::InitData(float data[kDataCount], RandomStream& stream) const
{
    // Both draws come from one stream, so swapping them would change the values a given seed
    // produces.
    data[0] = changeRate.Random(stream);
    data[4] = stopAlpha.Random(stream);
}

void AlphaModifierImpl::Apply(ParticleState& particle, RandomStream&, const Basis&, const float data[kDataCount],
                              float dt, float, float) const
{
    float& alpha = particle.color.a;
    const float stop = data[4];
    if (alpha != stop)
        alpha = Approach(alpha, stop, data[0], dt);
    // Only a stop of 0 or less kills: with a stop of 0.3 the particle lives on at 0.3, with 0 it
    // dies in the step that brings alpha to 0.
    if (stop <= 0.0f && alpha <= 0.0f)
        particle.isDead = true;
}

void AlphaModifierImpl::AddValues(ReflectionValueList& list)
{
    list.AddObject("Stop Alpha", "AlphaModifier", &stopAlpha);
    list.AddObject("Change Rate", "AlphaModifier", &changeRate);
}
