// What one kind of modifier does to a live particle: its own archived fields, the values a new
// running modifier draws from them, and the change it makes in one step.
#pragma once

#include "Core/Reflect/ReflectionAdaptor.h"

class Archive;
class Basis;
class ParticleState;
class RandomStream;

class ParticleModifierImpl : public ReflectionAdaptor
{
public:
    static constexpr int kDataCount = 5;

    // The kind's fields at the level of the modifier's record.
    virtual void Read(Archive& archive) = 0;
    virtual void Write(Archive& archive) = 0;
    // Fills the values of a new running modifier (all 0 before) from its kind's fields.
    virtual void InitData(float data[kDataCount], RandomStream& stream) const = 0;
    // Changes the particle for a step of dt seconds. emitBasis: the emitter's (the identity for
    // particles attached to it); modifierTime: seconds since the modifier's start delay;
    // windowStart: where the particle's current window began (seconds of its age).
    virtual void Apply(ParticleState& particle, RandomStream& stream, const Basis& emitBasis,
                       const float data[kDataCount], float dt, float modifierTime, float windowStart) const = 0;

protected:
    // Moves value towards stop by rate x dt, not past it.
    static float Approach(float value, float stop, float rate, float dt);
    // Forces act only on particles of a mass above 0.01.
    static bool HasMass(const ParticleState& particle);
};
