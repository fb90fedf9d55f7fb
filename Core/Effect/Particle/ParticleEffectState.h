// The saved state of a running particle effect: one emitter state per running
// emitter, in the order of the definition's emitter records. A definition may
// carry one as the state its effects start from.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Effect/Particle/ParticleEmitterState.h"
#include "Core/Type/List.h"

// The node family of the emitter state lists; created and set up with the core singletons at
// start-up, null before.
extern ListNodeFactory* g_particleEmitterStateListNodeFactory;

class ParticleEffectState final : public Archivable
{
public:
    // An empty list on the family's node factory.
    ParticleEffectState();

    // "hasData", then "particleEmitterStateCount" and that many objects "particleEmitterState"
    // (read and written whether or not hasData is set).
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    bool hasData = false;
    List<ParticleEmitterState> particleEmitterStates;

private:
    template <typename Io>
    void Visit(Io& io);
};
