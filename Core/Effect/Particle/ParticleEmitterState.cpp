/*
 * Reads and writes the saved state of a running emitter through one list of fields. Read and Write
 * both pass through Visit with their own Io type, so names, order and limits stay the same in both
 * directions. The single values come first, then the particles, then the modifier states, each
 * list preceded by its count.
 */
#include "Core/Effect/Particle/ParticleEmitterState.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Effect/Particle/ParticleDataLimits.h"

ListNodeFactory* g_particleStateListNodeFactory = nullptr;
ListNodeFactory* g_particleModifierStateListNodeFactory = nullptr;

// The factories are taken from the globals at construction, and these are null before start-up has
// set them, so a state must not be built earlier, for instance as a static object.
ParticleEmitterState::ParticleEmitterState()
    : particleStates(g_particleStateListNodeFactory)
    , particleModifierStates(g_particleModifierStateListNodeFactory)
{
}

DEFINE_READ_WRITE_THROUGH_VISIT(ParticleEmitterState)

template <typename Io>
void ParticleEmitterState::Visit(Io& io)
{
    // The order of these calls is the order in the archive; a field added or moved here changes
    // the format for reading and writing alike.
    io.Float("emitStartDelay", emitStartDelay);
    io.Float("emitDurationLimit", emitDurationLimit);
    io.Float("emitMaxParticleCountLimit", emitMaxParticleCountLimit);
    io.Float("emitRate", emitRate);
    io.Float("emitRateBehaviorTime0", emitRateBehaviorTime0);
    io.Float("emitRateBehaviorTime1", emitRateBehaviorTime1);
    io.Int("emitRateBehaviorCount", emitRateBehaviorCount);
    io.Float("emitAlpha", emitAlpha);
    io.Float("totalEmittedParticleCount", totalEmittedParticleCount);
    // The limits are the same for each coordinate and lie symmetrically about 0.
    io.Vector3("lastEmitPosition", lastEmitPosition, -ParticleDataLimits::kMaxCoordinate,
               ParticleDataLimits::kMaxCoordinate);
    io.Float("particleTextureAnimationFps", particleTextureAnimationFps);
    io.Int("lastParticleTextureAnimationFirstFrame", lastParticleTextureAnimationFirstFrame);
    io.Float("lastParticleTextureAnimationNextFramePerc", lastParticleTextureAnimationNextFramePerc);
    io.Bool("isPartialTextureAnimationInverted", isPartialTextureAnimationInverted);
    io.Int("lastParticleEmitterQuality", lastParticleEmitterQuality, IntFormat::InRange(0, kMaxEmitterQuality));
    io.LinkedList("particleStateCount", "particleState", particleStates);
    io.LinkedList("particleModifierStateCount", "particleModifierState", particleModifierStates);
}
