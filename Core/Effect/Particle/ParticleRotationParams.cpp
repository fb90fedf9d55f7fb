#include "Core/Effect/Particle/ParticleRotationParams.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Effect/Particle/ParticleDataLimits.h"
#include "Core/Math/BoundedFloatRange.h"
#include "Core/Reflect/ReflectionValueList.h"

namespace
{
template <typename Fields>
void VisitParticleRotationFields(Fields fields, ParticleRotationParams& params)
{
    fields.Enum("source", params.source);
    VisitBoundedFloatRange(fields, "yaw", params.yaw, ParticleDataLimits::kMaxAngle);
    VisitBoundedFloatRange(fields, "pitch", params.pitch, ParticleDataLimits::kMaxAngle);
    VisitBoundedFloatRange(fields, "roll", params.roll, ParticleDataLimits::kMaxAngle);
    fields.Enum("behavior", params.behavior);
}
}

void ParticleRotationParams::Read(Archive& archive)
{
    VisitParticleRotationFields(FieldReader{archive}, *this);
}

void ParticleRotationParams::Write(Archive& archive)
{
    VisitParticleRotationFields(FieldWriter{archive}, *this);
}

void ParticleRotationParams::AddValues(ReflectionValueList& list)
{
    list.AddEnum(&source);
    list.AddObject("Yaw", "Rotation", &yaw);
    list.AddObject("Pitch", "Rotation", &pitch);
    list.AddObject("Roll", "Rotation", &roll);
    list.AddEnum(&behavior);
}
