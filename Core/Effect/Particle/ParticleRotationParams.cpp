/*
 * Saves, loads and lists for reflection the settings that turn a new particle. Read and Write both
 * go through the one Visit, so a field added there is stored and restored under the same name.
 */
#include "Core/Effect/Particle/ParticleRotationParams.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Effect/Particle/ParticleDataLimits.h"
#include "Core/Math/BoundedFloatRange.h"
#include "Core/Reflect/ReflectionValueList.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ParticleRotationParams)

template <typename Io>
void ParticleRotationParams::Visit(Io& io)
{
    io.Enum("source", source);
    // The limit counts degrees here, the unit the three ranges are kept in.
    VisitBoundedFloatRange(io, "yaw", yaw, ParticleDataLimits::kMaxAngle);
    VisitBoundedFloatRange(io, "pitch", pitch, ParticleDataLimits::kMaxAngle);
    VisitBoundedFloatRange(io, "roll", roll, ParticleDataLimits::kMaxAngle);
    io.Enum("behavior", behavior);
}

void ParticleRotationParams::AddValues(ReflectionValueList& list)
{
    list.AddEnum(&source);
    list.AddObject("Yaw", "Rotation", &yaw);
    list.AddObject("Pitch", "Rotation", &pitch);
    list.AddObject("Roll", "Rotation", &roll);
    list.AddEnum(&behavior);
}
