#include "Core/Effect/Particle/ParticleEmitterDef.h"

void ParticleEmitterDef::Read(Archive& archive)
{
    archive.ReadInt("id", id);
    archive.ReadString("name", name.GetBuffer(), name.Capacity());
}

void ParticleEmitterDef::Write(Archive& archive)
{
    archive.WriteInt("id", id);
    archive.WriteString("name", name.GetBuffer(), name.Capacity());
}
