#include "Core/Effect/Particle/ParticleNodeDef.h"

void ParticleNodeDef::Read(Archive& archive)
{
    archive.ReadInt("id", id);
    archive.ReadString("name", name.GetBuffer(), name.Capacity());
}

void ParticleNodeDef::Write(Archive& archive)
{
    archive.WriteInt("id", id);
    archive.WriteString("name", name.GetBuffer(), name.Capacity());
}
