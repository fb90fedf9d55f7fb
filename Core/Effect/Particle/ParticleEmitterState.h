// The saved state of one running emitter: its timers and animation values,
// then its live particles and the drawn values of its modifiers.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Effect/Particle/ParticleModifierState.h"
#include "Core/Effect/Particle/ParticleState.h"
#include "Core/Math/Vector3.h"
#include "Core/Type/List.h"

#include <cstdint>

// The node families of the two lists; created and set up with the core singletons at
// start-up, null before.
extern ListNodeFactory* g_particleStateListNodeFactory;
extern ListNodeFactory* g_particleModifierStateListNodeFactory;

class ParticleEmitterState : public Archivable
{
public:
    static constexpr int32_t kMaxEmitterQuality = 3;

    // Empty lists on the two families' node factories.
    ParticleEmitterState();

    // The fifteen emitter values under their names ("emitStartDelay" to
    // "lastParticleEmitterQuality"), then "particleStateCount" and that many objects
    // "particleState", then "particleModifierStateCount" and that many objects
    // "particleModifierState".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    float emitStartDelay = 0.0f;
    float emitDurationLimit = 0.0f;
    float emitMaxParticleCountLimit = 0.0f;
    float emitRate = 0.0f;
    float emitRateBehaviorTime0 = 0.0f;
    float emitRateBehaviorTime1 = 0.0f;
    int32_t emitRateBehaviorCount = 0;
    float emitAlpha = 0.0f;
    float totalEmittedParticleCount = 0.0f;
    Vector3 lastEmitPosition;
    float particleTextureAnimationFps = 0.0f;
    int32_t lastParticleTextureAnimationFirstFrame = 0;
    float lastParticleTextureAnimationNextFramePerc = 0.0f;
    bool isPartialTextureAnimationInverted = false;
    // 0 to 3.
    int32_t lastParticleEmitterQuality = 0;
    List<ParticleState> particleStates;
    List<ParticleModifierState> particleModifierStates;

private:
    template <typename Io>
    void Visit(Io& io);
};
