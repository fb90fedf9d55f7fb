#include "Core/Effect/Particle/ParticleModifierState.h"

void ParticleModifierState::Read(Archive& archive)
{
    archive.ReadFloat("startDelay", startDelay);
    archive.ReadFloat("durationLimit", durationLimit);
    archive.ReadFloat("maxParticleCountLimit", maxParticleCountLimit);
    archive.ReadFloat("modifyParticleTime", modifyParticleTime);
    archive.ReadFloat("modifyParticleRepeatDelayTime", modifyParticleRepeatDelayTime);
}

void ParticleModifierState::Write(Archive& archive)
{
    archive.WriteFloat("startDelay", startDelay);
    archive.WriteFloat("durationLimit", durationLimit);
    archive.WriteFloat("maxParticleCountLimit", maxParticleCountLimit);
    archive.WriteFloat("modifyParticleTime", modifyParticleTime);
    archive.WriteFloat("modifyParticleRepeatDelayTime", modifyParticleRepeatDelayTime);
}
