#include "Core/Effect/Particle/ParticleAttachment.h"

void ParticleAttachment::Read(Archive& archive)
{
    archive.ReadInt("attacherId", attacherId);
    archive.ReadInt("attacheeId", attacheeId);
}

void ParticleAttachment::Write(Archive& archive)
{
    archive.WriteInt("attacherId", attacherId);
    archive.WriteInt("attacheeId", attacheeId);
}
