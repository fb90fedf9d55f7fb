#include "Core/Effect/Particle/ParticleEffectState.h"

ListNodeFactory* g_particleEmitterStateListNodeFactory = nullptr;

ParticleEffectState::ParticleEffectState()
    : particleEmitterStates(g_particleEmitterStateListNodeFactory)
{
}

void ParticleEffectState::Read(Archive& archive)
{
    archive.ReadBool("hasData", hasData);
    ReadList(archive, "particleEmitterStateCount", "particleEmitterState", particleEmitterStates);
}

void ParticleEffectState::Write(Archive& archive)
{
    archive.WriteBool("hasData", hasData);
    WriteList(archive, "particleEmitterStateCount", "particleEmitterState", particleEmitterStates);
}
