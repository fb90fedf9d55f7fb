/*
 * Sprays particles from a single point. Emit turns the basis rotation by a random jitter, keeps
 * the result as the particle's rotation and takes the direction of flight from it, so the rotation
 * has to be set before the velocity.
 */
#include "Core/Effect/Particle/PointEmitterImpl.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Effect/Particle/ParticleDataLimits.h"
#include "Core/Effect/Particle/ParticleEmitContext.h"
#include "Core/Effect/Particle/ParticleState.h"
#include "Core/Math/BoundedFloatRange.h"
#include "Core/Math/MathLib.h"
#include "Core/Math/RandomStream.h"
#include "Core/Reflect/ReflectionValueList.h"

void PointEmitterImpl::Emit(ParticleState& particle, const ParticleEmitContext& context) const
{
    RandomStream& stream = *context.randomStream;
    particle.position = context.basis.position;
    // The range is kept in degrees and the jitter takes radians: a draw of -30 becomes about
    // -0.524, and a cone of 0.524.
    const float variance = Rounded(angleVarianceInDegrees.Random(stream) * kEmitterDegreesToRadians);
    // A file's range may reach below zero: the spray's cone is the drawn angle's size (the jitter
    // is drawn both ways all the same).
    particle.rotation = stream.JitterRotation(context.basis.rotation, Abs(variance));
    // Row 2 is the turned Z axis; a negative draw sends the particle backwards along it.
    particle.velocity = particle.rotation.GetRow(2) * forwardVelocity.Random(stream);
}

DEFINE_READ_WRITE_THROUGH_VISIT(PointEmitterImpl)

template <typename Io>
void PointEmitterImpl::Visit(Io& io)
{
    VisitBoundedFloatRange(io, "forwardVelocity", forwardVelocity, ParticleDataLimits::kMaxSpeed);
    VisitBoundedFloatRange(io, "angleVarianceInDegrees", angleVarianceInDegrees, ParticleDataLimits::kMaxAngle);
}

void PointEmitterImpl::AddValues(ReflectionValueList& list)
{
    list.AddObject("Forward Velocity", "PointEmitter", &forwardVelocity);
    list.AddObject("Angle Variance", "PointEmitter", &angleVarianceInDegrees);
}
