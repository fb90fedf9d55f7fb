/*
 * Archives five modifier values under fixed field names; one Visit serves both reading and
 * writing, so the two directions keep the same fields and order.
 */
#include "Core/Effect/Particle/ParticleModifierState.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ParticleModifierState)

template <typename Io>
void ParticleModifierState::Visit(Io& io)
{
    io.Float("startDelay", startDelay);
    io.Float("durationLimit", durationLimit);
    io.Float("maxParticleCountLimit", maxParticleCountLimit);
    io.Float("modifyParticleTime", modifyParticleTime);
    io.Float("modifyParticleRepeatDelayTime", modifyParticleRepeatDelayTime);
}
