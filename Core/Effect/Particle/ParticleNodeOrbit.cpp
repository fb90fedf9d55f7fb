/*
 * Archives the orbit's settings and lists them for editing; the movement itself is worked out by
 * the node that holds it.
 */
#include "Core/Effect/Particle/ParticleNodeOrbit.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Effect/Particle/ParticleDataLimits.h"
#include "Core/Reflect/ReflectionValueList.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ParticleNodeOrbit)

template <typename Io>
void ParticleNodeOrbit::Visit(Io& io)
{
    io.Bool("isActive", isActive);
    io.Enum("axis", axis);
    // Offset and speed share one limit, both being measured in degrees. Negative values are
    // allowed: a negative speed runs the circle the other way round.
    io.Float("offset", offset, -ParticleDataLimits::kMaxAngle, ParticleDataLimits::kMaxAngle);
    io.Float("speed", speed, -ParticleDataLimits::kMaxAngle, ParticleDataLimits::kMaxAngle);
    io.Float("radius", radius, -ParticleDataLimits::kMaxDistance, ParticleDataLimits::kMaxDistance);
}

void ParticleNodeOrbit::AddValues(ReflectionValueList& list)
{
    list.AddBool("IsActive", "Orbit", &isActive);
    list.AddEnum(&axis);
    list.AddFloat("Offset", "Orbit", &offset);
    list.AddFloat("Speed", "Orbit", &speed);
    list.AddFloat("Radius", "Orbit", &radius);
}
