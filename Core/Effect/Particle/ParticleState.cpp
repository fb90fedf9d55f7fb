/*
 * Saves and restores every field of a live particle, so that a stored effect resumes with its
 * particles in mid-flight. Read and Write share the one Visit, which keys each value by name and
 * passes the motion and size fields with a limit of equal size on both sides of zero.
 */
#include "Core/Effect/Particle/ParticleState.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Effect/Particle/ParticleDataLimits.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ParticleState)

template <typename Io>
void ParticleState::Visit(Io& io)
{
    io.Bool("isDead", isDead);
    io.Float("duration", duration);
    io.Float("timeElapsed", timeElapsed);
    io.Vector3("position", position, -ParticleDataLimits::kMaxCoordinate, ParticleDataLimits::kMaxCoordinate);
    io.Vector3("velocity", velocity, -ParticleDataLimits::kMaxSpeed, ParticleDataLimits::kMaxSpeed);
    io.Vector3("acceleration", acceleration, -ParticleDataLimits::kMaxSpeed, ParticleDataLimits::kMaxSpeed);
    io.Matrix33("rotation", rotation, -ParticleDataLimits::kMaxRotationEntry, ParticleDataLimits::kMaxRotationEntry);
    // The range reaches below zero, so it does not keep out a zero mass; PushModifierImpl::Apply
    // asks HasMass before it divides by this value.
    io.Float("mass", mass, -ParticleDataLimits::kMaxFactor, ParticleDataLimits::kMaxFactor);
    io.Float("width", width, -ParticleDataLimits::kMaxDistance, ParticleDataLimits::kMaxDistance);
    io.Float("height", height, -ParticleDataLimits::kMaxDistance, ParticleDataLimits::kMaxDistance);
    io.Float("billboardRotation", billboardRotation, -ParticleDataLimits::kMaxAngle, ParticleDataLimits::kMaxAngle);
    io.Float("billboardRotationSpeed", billboardRotationSpeed, -ParticleDataLimits::kMaxAngle,
             ParticleDataLimits::kMaxAngle);
    io.Float("meshScale", meshScale, -ParticleDataLimits::kMaxFactor, ParticleDataLimits::kMaxFactor);
    io.Color("color", color);
    io.Object("textureCoords", textureCoords);
    io.Int("textureAnimationFrame", textureAnimationFrame);
}
