/*
 * Turns a force and a choice of direction into acceleration. InitData fills the data array of a
 * running modifier once, and Apply reads it at every step: GetDirection picks the direction and
 * the force from it, then Apply divides by the particle's mass. What is random per modifier
 * therefore lives in data, and what is random per step is drawn from the stream inside
 * GetDirection.
 */
#include "Core/Effect/Particle/PushModifierImpl.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Effect/Particle/ParticleDataLimits.h"
#include "Core/Effect/Particle/ParticleState.h"
#include "Core/Math/Basis.h"
#include "Core/Math/BoundedFloatRange.h"
#include "Core/Math/MathLib.h"
#include "Core/Math/RandomStream.h"
#include "Core/Reflect/ReflectionValueList.h"
#include "Core/Utility/Output.h"

namespace
{
// A uniform draw between 0 and limit, whichever its sign.
float DrawPushUpTo(RandomStream& stream, float limit)
{
    // Min and Max put the bounds in ascending order: a limit of -4 draws from -4 to 0, a limit of
    // 4 from 0 to 4.
    return stream.FloatInRange(Min(0.0f, limit), Max(0.0f, limit));
}

Vector3 RotatedBy(const Vector3& v, const Matrix33& rotation)
{
    Vector3 rotated;
    Matrix33::Transform(&rotated, v, rotation);
    return rotated;
}
}

DEFINE_READ_WRITE_THROUGH_VISIT(PushModifierImpl)

template <typename Io>
void PushModifierImpl::Visit(Io& io)
{
    VisitBoundedFloatRange(io, "force", force, ParticleDataLimits::kMaxSpeed);
    io.Enum("forceDirection", forceDirection);
    io.Vector3("forceDirectionVector", forceDirectionVector, -ParticleDataLimits::kMaxDistance,
               ParticleDataLimits::kMaxDistance);
    io.Vector3("point", point, -ParticleDataLimits::kMaxDistance, ParticleDataLimits::kMaxDistance);
}

void PushModifierImpl::InitData(float data[kDataCount], RandomStream& stream) const
{
    data[0] = force.Random(stream);
    // The other modes leave data 1 to 3 unwritten, so nothing but the RandomStart case may read
    // them.
    if (forceDirection == PushModifierForceDirection::RandomStart)
    {
        const Vector3 direction = stream.UnitVector();
        data[1] = direction.x;
        data[2] = direction.y;
        data[3] = direction.z;
    }
}

Vector3 PushModifierImpl::GetDirection(const ParticleState& particle, RandomStream& stream, const Basis& emitBasis,
                                       const float data[kDataCount], float& outForce) const
{
    // The force drawn at the start holds unless a jitter case below replaces it; for those it is
    // the largest push, not the push itself.
    outForce = data[0];
    switch (forceDirection)
    {
    case PushModifierForceDirection::RandomStart:
        return Vector3(data[1], data[2], data[3]);
    case PushModifierForceDirection::RandomJitter:
    {
        const Vector3 direction = stream.UnitVector();
        outForce = DrawPushUpTo(stream, data[0]);
        return direction;
    }
    case PushModifierForceDirection::RandomJitterOnPlane:
    {
        // The normal follows the emitter's rotation and must have unit length, or the subtraction
        // below would not take out exactly the part along it. With normal (0, 0, 1) and random
        // (0.6, 0, 0.8) the dot product is 0.8, which leaves (0.6, 0, 0), normalised to (1, 0, 0).
        Vector3 normal = RotatedBy(forceDirectionVector, emitBasis.rotation);
        normal.Normalize();
        const Vector3 random = stream.UnitVector();
        Vector3 direction = random - normal * Vector3::Dot(normal, random);
        direction.Normalize();
        outForce = DrawPushUpTo(stream, data[0]);
        return direction;
    }
    case PushModifierForceDirection::RandomJitterInDirection:
    {
        // A coin toss picks the side, and the vector is used unrotated and at its own length.
        // Vector (0, 0, 2) with a force of 6 gives pushes between -12 and 12 along Z.
        const Vector3 direction = stream.NextBool() ? -forceDirectionVector : forceDirectionVector;
        outForce = DrawPushUpTo(stream, data[0]);
        return direction;
    }
    case PushModifierForceDirection::FixedInParticleSpace:
        return RotatedBy(forceDirectionVector, particle.rotation);
    case PushModifierForceDirection::FixedInEmitterSpace:
        return RotatedBy(forceDirectionVector, emitBasis.rotation);
    case PushModifierForceDirection::FixedInWorldSpace:
        return forceDirectionVector;
    case PushModifierForceDirection::ToPoint:
    {
        // The target moves with the emitter. Normalising makes the push equally strong at any
        // distance.
        Vector3 direction = emitBasis.TransformPoint(point) - particle.position;
        direction.Normalize();
        return direction;
    }
    default:
        ASSERT(false);
        return Vector3();
    }
}

void PushModifierImpl::Apply(ParticleState& particle, RandomStream& stream, const Basis& emitBasis,
                             const float data[kDataCount], float, float, float) const
{
    // Returns before GetDirection, so a particle turned down here also takes no draws from the
    // stream.
    if (!HasMass(particle))
        return;
    float pushForce = 0.0f;
    const Vector3 direction = GetDirection(particle, stream, emitBasis, data, pushForce);
    // Added, not assigned, so that several modifiers can act on one particle. A force of 10 on a
    // mass of 4 along (0, 0, 1) adds 2.5 to Z.
    particle.acceleration += direction * Rounded(static_cast<double>(pushForce) / particle.mass);
}

void PushModifierImpl::AddValues(ReflectionValueList& list)
{
    list.AddObject("Force", "PushModifier", &force);
    list.AddEnum(&forceDirection);
    list.AddVector3("Vector", "PushModifier", &forceDirectionVector);
    list.AddVector3("Point", "PushModifier", &point);
}
