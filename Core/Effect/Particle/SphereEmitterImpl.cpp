#include "Core/Effect/Particle/SphereEmitterImpl.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Effect/Particle/ParticleDataLimits.h"
#include "Core/Effect/Particle/ParticleEmitContext.h"
#include "Core/Effect/Particle/ParticleState.h"
#include "Core/Math/BoundedFloatRange.h"
#include "Core/Math/MathLib.h"
#include "Core/Math/RandomStream.h"
#include "Core/Reflect/ReflectionValueList.h"

namespace
{
constexpr const char* kSphereEmitterGroup = "Sphere Emitter";

float DrawRadians(const FloatRange& degrees, RandomStream& stream)
{
    return Rounded(static_cast<double>(degrees.Random(stream)) * kEmitterDegreesToRadians);
}

float DrawRadius(const FloatRange& radius, bool useLargest, RandomStream& stream)
{
    return useLargest ? radius.max : radius.Random(stream);
}
}

void SphereEmitterImpl::Emit(ParticleState& particle, const ParticleEmitContext& context) const
{
    RandomStream& stream = *context.randomStream;
    const float latitude = DrawRadians(latitudeAngleRangeInDegrees, stream);
    const float longitude = DrawRadians(longitudeAngleRangeInDegrees, stream);
    const double sinLatitude = Sin(latitude);
    const double cosLatitude = Cos(latitude);
    const double sinLongitude = Sin(longitude);
    const double cosLongitude = Cos(longitude);

    Vector3 direction(Rounded(sinLatitude * cosLongitude), Rounded(cosLatitude), Rounded(sinLatitude * sinLongitude));
    direction.Normalize();
    const float rx = DrawRadius(radiusX, useSurface, stream);
    const float ry = DrawRadius(radiusY, useSurface, stream);
    const float rz = DrawRadius(radiusZ, useSurface, stream);
    particle.position = ToWorldPosition(Vector3(direction.x * rx, direction.y * ry, direction.z * rz), context.basis);

    const double radial = radialVelocity.Random(stream);
    const double azimuthal = azimuthalTangentialVelocity.Random(stream);
    const double polar = polarTangentialVelocity.Random(stream);
    // At a pole the azimuthal direction has no length, and normalising it gives the local X axis.
    Vector3 azimuthalDirection(Rounded(-sinLatitude * sinLongitude), 0.0f, Rounded(sinLatitude * cosLongitude));
    azimuthalDirection.Normalize();
    Vector3 polarDirection(Rounded(cosLatitude * cosLongitude), Rounded(-sinLatitude),
                           Rounded(cosLatitude * sinLongitude));
    polarDirection.Normalize();
    const Vector3 localVelocity(
        Rounded(radial * direction.x + azimuthal * azimuthalDirection.x + polar * polarDirection.x),
        Rounded(radial * direction.y + azimuthal * azimuthalDirection.y + polar * polarDirection.y),
        Rounded(radial * direction.z + azimuthal * azimuthalDirection.z + polar * polarDirection.z));
    particle.velocity = ToWorldDirection(localVelocity, context.basis);
    SetRotationFromVelocity(particle, context.basis);
}

DEFINE_READ_WRITE_THROUGH_VISIT(SphereEmitterImpl)

template <typename Io>
void SphereEmitterImpl::Visit(Io& io)
{
    io.Bool("useSurface", useSurface);
    VisitBoundedFloatRange(io, "radiusX", radiusX, ParticleDataLimits::kMaxDistance);
    VisitBoundedFloatRange(io, "radiusY", radiusY, ParticleDataLimits::kMaxDistance);
    VisitBoundedFloatRange(io, "radiusZ", radiusZ, ParticleDataLimits::kMaxDistance);
    VisitBoundedFloatRange(io, "radialVelocity", radialVelocity, ParticleDataLimits::kMaxSpeed);
    VisitBoundedFloatRange(io, "azimuthalTangentialVelocity", azimuthalTangentialVelocity,
                           ParticleDataLimits::kMaxSpeed);
    VisitBoundedFloatRange(io, "polarTangentialVelocity", polarTangentialVelocity, ParticleDataLimits::kMaxSpeed);
    VisitBoundedFloatRange(io, "latitudeAngleRangeInDegrees", latitudeAngleRangeInDegrees,
                           ParticleDataLimits::kMaxAngle);
    VisitBoundedFloatRange(io, "longitudeAngleRangeInDegrees", longitudeAngleRangeInDegrees,
                           ParticleDataLimits::kMaxAngle);
}

void SphereEmitterImpl::AddValues(ReflectionValueList& list)
{
    list.AddBool("Use Surface", kSphereEmitterGroup, &useSurface);
    list.AddObject("Sphere Radius X", kSphereEmitterGroup, &radiusX);
    list.AddObject("Sphere Radius Y", kSphereEmitterGroup, &radiusY);
    list.AddObject("Sphere Radius Z", kSphereEmitterGroup, &radiusZ);
    list.AddObject("Radial Velocity", kSphereEmitterGroup, &radialVelocity);
    list.AddObject("Polar Velocity", kSphereEmitterGroup, &polarTangentialVelocity);
    list.AddObject("Azimuthal Velocity", kSphereEmitterGroup, &azimuthalTangentialVelocity);
    list.AddObject("Latitude Angle", kSphereEmitterGroup, &latitudeAngleRangeInDegrees);
    list.AddObject("Longitude Angle", kSphereEmitterGroup, &longitudeAngleRangeInDegrees);
}
