#include "Core/Effect/Particle/ParticleNodeOrbit.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Effect/Particle/ParticleDataLimits.h"
#include "Core/Reflect/ReflectionValueList.h"

namespace
{
template <typename Fields>
void VisitParticleNodeOrbitFields(Fields fields, ParticleNodeOrbit& orbit)
{
    fields.Bool("isActive", orbit.isActive);
    fields.Enum("axis", orbit.axis);
    fields.Float("offset", orbit.offset, -ParticleDataLimits::kMaxAngle, ParticleDataLimits::kMaxAngle);
    fields.Float("speed", orbit.speed, -ParticleDataLimits::kMaxAngle, ParticleDataLimits::kMaxAngle);
    fields.Float("radius", orbit.radius, -ParticleDataLimits::kMaxDistance, ParticleDataLimits::kMaxDistance);
}
}

void ParticleNodeOrbit::Read(Archive& archive)
{
    VisitParticleNodeOrbitFields(FieldReader{archive}, *this);
}

void ParticleNodeOrbit::Write(Archive& archive)
{
    VisitParticleNodeOrbitFields(FieldWriter{archive}, *this);
}

void ParticleNodeOrbit::AddValues(ReflectionValueList& list)
{
    list.AddBool("IsActive", "Orbit", &isActive);
    list.AddEnum(&axis);
    list.AddFloat("Offset", "Orbit", &offset);
    list.AddFloat("Speed", "Orbit", &speed);
    list.AddFloat("Radius", "Orbit", &radius);
}
