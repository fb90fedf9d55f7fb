#include "Core/Effect/Particle/PointEmitterImpl.h"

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
template <typename Fields>
void VisitPointEmitterFields(Fields fields, PointEmitterImpl& shape)
{
    VisitBoundedFloatRange(fields, "forwardVelocity", shape.forwardVelocity, ParticleDataLimits::kMaxSpeed);
    VisitBoundedFloatRange(fields, "angleVarianceInDegrees", shape.angleVarianceInDegrees,
                           ParticleDataLimits::kMaxAngle);
}
}

void PointEmitterImpl::Emit(ParticleState& particle, const ParticleEmitContext& context) const
{
    RandomStream& stream = *context.randomStream;
    particle.position = context.basis.position;
    const float variance = Rounded(angleVarianceInDegrees.Random(stream) * kEmitterDegreesToRadians);
    particle.rotation = stream.JitterRotation(context.basis.rotation, variance);
    particle.velocity = particle.rotation.GetRow(2) * forwardVelocity.Random(stream);
}

void PointEmitterImpl::Read(Archive& archive)
{
    VisitPointEmitterFields(FieldReader{archive}, *this);
}

void PointEmitterImpl::Write(Archive& archive)
{
    VisitPointEmitterFields(FieldWriter{archive}, *this);
}

void PointEmitterImpl::AddValues(ReflectionValueList& list)
{
    list.AddObject("Forward Velocity", "PointEmitter", &forwardVelocity);
    list.AddObject("Angle Variance", "PointEmitter", &angleVarianceInDegrees);
}
