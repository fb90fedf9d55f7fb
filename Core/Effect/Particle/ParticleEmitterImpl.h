// The shape of an emitter: where each new particle is born, in which direction it first moves and
// how it is first turned. Each shape keeps its own fields, archived inside the emitter's record
// right after its "type", and publishes them to the editors.
#pragma once

#include "Core/Reflect/ReflectionAdaptor.h"

class Archive;
class Basis;
class ParticleState;
struct ParticleEmitContext;
struct Vector3;

// Degrees of the shapes' archived angles to radians.
constexpr double kEmitterDegreesToRadians = 0.017453293;

class ParticleEmitterImpl : public ReflectionAdaptor
{
public:
    // Overwrites the particle's position, velocity and rotation; its acceleration is left alone.
    virtual void Emit(ParticleState& particle, const ParticleEmitContext& context) const = 0;
    // The shape's fields at the level of the emitter's record.
    virtual void Read(Archive& archive) = 0;
    virtual void Write(Archive& archive) = 0;

protected:
    // x times the basis X axis plus y times its Y axis plus z times its Z axis.
    static Vector3 ToWorldDirection(const Vector3& local, const Basis& basis);
    // The direction carried into world space, plus the basis position.
    static Vector3 ToWorldPosition(const Vector3& local, const Basis& basis);
    // Below a speed of 0.0001 the basis rotation; otherwise facing along the velocity (Z) with the
    // basis Y axis as up.
    static void SetRotationFromVelocity(ParticleState& particle, const Basis& basis);
};
