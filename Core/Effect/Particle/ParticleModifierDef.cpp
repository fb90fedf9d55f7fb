#include "Core/Effect/Particle/ParticleModifierDef.h"

void ParticleModifierDef::Read(Archive& archive)
{
    archive.ReadInt("id", id);
    archive.ReadString("name", name.GetBuffer(), name.Capacity());
}

void ParticleModifierDef::Write(Archive& archive)
{
    archive.WriteInt("id", id);
    archive.WriteString("name", name.GetBuffer(), name.Capacity());
}
