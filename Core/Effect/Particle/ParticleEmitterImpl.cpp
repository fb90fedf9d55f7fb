/*
 * Carries directions and positions computed in a shape's local space into world space through a
 * basis, and gives a new particle its first rotation. The rotation helper reads particle.velocity,
 * so a shape must set the velocity before calling it.
 */
#include "Core/Effect/Particle/ParticleEmitterImpl.h"

#include "Core/Effect/Particle/ParticleState.h"
#include "Core/Math/Basis.h"

namespace
{
constexpr float kEmitterStillSpeed = 0.0001f;
}

Vector3 ParticleEmitterImpl::ToWorldDirection(const Vector3& local, const Basis& basis)
{
    Vector3 world;
    // Uses the rotation alone; adding the basis position would turn a direction into a point.
    Matrix33::Transform(&world, local, basis.rotation);
    return world;
}

Vector3 ParticleEmitterImpl::ToWorldPosition(const Vector3& local, const Basis& basis)
{
    return basis.TransformPoint(local);
}

void ParticleEmitterImpl::SetRotationFromVelocity(ParticleState& particle, const Basis& basis)
{
    // A velocity this short gives no dependable forward axis, so it never reaches
    // SetFromForwardAndUp.
    if (particle.velocity.Length() < kEmitterStillSpeed)
    {
        particle.rotation = basis.rotation;
        return;
    }
    particle.rotation.SetFromForwardAndUp(particle.velocity, basis.rotation.GetRow(1));
}
