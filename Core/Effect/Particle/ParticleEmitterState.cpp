#include "Core/Effect/Particle/ParticleEmitterState.h"

ListNodeFactory* g_particleStateListNodeFactory = nullptr;
ListNodeFactory* g_particleModifierStateListNodeFactory = nullptr;

ParticleEmitterState::ParticleEmitterState()
    : particleStates(g_particleStateListNodeFactory)
    , particleModifierStates(g_particleModifierStateListNodeFactory)
{
}

void ParticleEmitterState::Read(Archive& archive)
{
    archive.ReadFloat("emitStartDelay", emitStartDelay);
    archive.ReadFloat("emitDurationLimit", emitDurationLimit);
    archive.ReadFloat("emitMaxParticleCountLimit", emitMaxParticleCountLimit);
    archive.ReadFloat("emitRate", emitRate);
    archive.ReadFloat("emitRateBehaviorTime0", emitRateBehaviorTime0);
    archive.ReadFloat("emitRateBehaviorTime1", emitRateBehaviorTime1);
    archive.ReadInt("emitRateBehaviorCount", emitRateBehaviorCount);
    archive.ReadFloat("emitAlpha", emitAlpha);
    archive.ReadFloat("totalEmittedParticleCount", totalEmittedParticleCount);
    archive.ReadVector3("lastEmitPosition", lastEmitPosition);
    archive.ReadFloat("particleTextureAnimationFps", particleTextureAnimationFps);
    archive.ReadInt("lastParticleTextureAnimationFirstFrame", lastParticleTextureAnimationFirstFrame);
    archive.ReadFloat("lastParticleTextureAnimationNextFramePerc", lastParticleTextureAnimationNextFramePerc);
    archive.ReadBool("isPartialTextureAnimationInverted", isPartialTextureAnimationInverted);
    archive.ReadInt("lastParticleEmitterQuality", lastParticleEmitterQuality,
                    IntFormat::InRange(0, kMaxEmitterQuality));
    ReadList(archive, "particleStateCount", "particleState", particleStates);
    ReadList(archive, "particleModifierStateCount", "particleModifierState", particleModifierStates);
}

void ParticleEmitterState::Write(Archive& archive)
{
    archive.WriteFloat("emitStartDelay", emitStartDelay);
    archive.WriteFloat("emitDurationLimit", emitDurationLimit);
    archive.WriteFloat("emitMaxParticleCountLimit", emitMaxParticleCountLimit);
    archive.WriteFloat("emitRate", emitRate);
    archive.WriteFloat("emitRateBehaviorTime0", emitRateBehaviorTime0);
    archive.WriteFloat("emitRateBehaviorTime1", emitRateBehaviorTime1);
    archive.WriteInt("emitRateBehaviorCount", emitRateBehaviorCount);
    archive.WriteFloat("emitAlpha", emitAlpha);
    archive.WriteFloat("totalEmittedParticleCount", totalEmittedParticleCount);
    archive.WriteVector3("lastEmitPosition", lastEmitPosition);
    archive.WriteFloat("particleTextureAnimationFps", particleTextureAnimationFps);
    archive.WriteInt("lastParticleTextureAnimationFirstFrame", lastParticleTextureAnimationFirstFrame);
    archive.WriteFloat("lastParticleTextureAnimationNextFramePerc", lastParticleTextureAnimationNextFramePerc);
    archive.WriteBool("isPartialTextureAnimationInverted", isPartialTextureAnimationInverted);
    archive.WriteInt("lastParticleEmitterQuality", lastParticleEmitterQuality,
                     IntFormat::InRange(0, kMaxEmitterQuality));
    WriteList(archive, "particleStateCount", "particleState", particleStates);
    WriteList(archive, "particleModifierStateCount", "particleModifierState", particleModifierStates);
}
