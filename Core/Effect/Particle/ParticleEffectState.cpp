/*
 * Archives a saved effect state and ties its list to the shared node factory.
 */
#include "Core/Effect/Particle/ParticleEffectState.h"

#include "Core/Archive/ArchiveFieldIo.h"

ListNodeFactory* g_particleEmitterStateListNodeFactory = nullptr;

// The global is read at construction, so a state made before start-up has set it is handed null.
ParticleEffectState::ParticleEffectState()
    : particleEmitterStates(g_particleEmitterStateListNodeFactory)
{
}

DEFINE_READ_WRITE_THROUGH_VISIT(ParticleEffectState)

template <typename Io>
void ParticleEffectState::Visit(Io& io)
{
    io.Bool("hasData", hasData);
    io.LinkedList("particleEmitterStateCount", "particleEmitterState", particleEmitterStates);
}
