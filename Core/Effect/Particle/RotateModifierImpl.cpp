#include "Core/Effect/Particle/RotateModifierImpl.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Effect/Particle/ParticleDataLimits.h"
#include "Core/Effect/Particle/ParticleEmitterImpl.h"
#include "Core/Effect/Particle/ParticleState.h"
#include "Core/Math/BoundedFloatRange.h"
#include "Core/Math/MathLib.h"
#include "Core/Math/RandomStream.h"
#include "Core/Reflect/ReflectionValueList.h"

namespace
{
float DrawRotateRadians(const FloatRange& degrees, RandomStream& stream)
{
    return Rounded(static_cast<double>(degrees.Random(stream)) * kEmitterDegreesToRadians);
}
}

DEFINE_READ_WRITE_THROUGH_VISIT(RotateModifierImpl)

template <typename Io>
void RotateModifierImpl::Visit(Io& io)
{
    io.Vector3("baseRotationAxis", baseRotationAxis, -ParticleDataLimits::kMaxDistance,
               ParticleDataLimits::kMaxDistance);
    VisitBoundedFloatRange(io, "axisAngleVarianceInDegrees", axisAngleVarianceInDegrees, ParticleDataLimits::kMaxAngle);
    VisitBoundedFloatRange(io, "rotationRate", rotationRate, ParticleDataLimits::kMaxAngle);
}

void RotateModifierImpl::InitData(float data[kDataCount], RandomStream& stream) const
{
    const float variance = DrawRotateRadians(axisAngleVarianceInDegrees, stream);
    // A file's axis need not be of unit length; a zero axis turns about X.
    Vector3 baseAxis = baseRotationAxis;
    baseAxis.Normalize();
    // A file's range may reach below zero: the cone's half-angle is the drawn angle's size (the tilt
    // is drawn both ways about the base axis all the same).
    const Vector3 axis = stream.DirectionAboutAxis(baseAxis, Abs(variance));
    data[0] = axis.x;
    data[1] = axis.y;
    data[2] = axis.z;
    data[3] = DrawRotateRadians(rotationRate, stream);
}

void RotateModifierImpl::Apply(ParticleState& particle, RandomStream&, const Basis&, const float data[kDataCount],
                               float dt, float, float) const
{
    Matrix33 turn;
    turn.SetAxisAngle(Vector3(data[0], data[1], data[2]), Rounded(static_cast<double>(data[3]) * dt));
    particle.rotation.Multiply(turn);
}

void RotateModifierImpl::AddValues(ReflectionValueList& list)
{
    list.AddVector3("Base Rotation Axis", "RotateModifier", &baseRotationAxis);
    list.AddObject("Axis Angle Variance", "RotateModifier", &axisAngleVarianceInDegrees);
    list.AddObject("Rotation Rate", "RotateModifier", &rotationRate);
}
