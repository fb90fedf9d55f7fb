// Pushes a particle with a force in one of eight kinds of direction: random once per running
// modifier, random per step (anywhere, in a plane or along an axis), fixed in the particle's,
// the emitter's or the world's frame, or towards a point of the emitter's frame.
#pragma once

#include "Core/Effect/Particle/ParticleModifierEnums.h"
#include "Core/Effect/Particle/ParticleModifierImpl.h"
#include "Core/Math/FloatRange.h"
#include "Core/Math/Vector3.h"

class PushModifierImpl : public ParticleModifierImpl
{
public:
    // "force", "forceDirection" by name, "forceDirectionVector", "point".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // data 0: the force; for RandomStart data 1 to 3: the direction of every push.
    void InitData(float data[kDataCount], RandomStream& stream) const override;
    // Adds direction x force / mass to the particle's acceleration. The fixed directions are not
    // normalised: their length scales the force.
    void Apply(ParticleState& particle, RandomStream& stream, const Basis& emitBasis, const float data[kDataCount],
               float dt, float modifierTime, float windowStart) const override;
    // Group "PushModifier".
    void AddValues(ReflectionValueList& list) override;

    FloatRange force;
    PushModifierForceDirection forceDirection = PushModifierForceDirection::RandomStart;
    Vector3 forceDirectionVector;
    // ToPoint: the target, in the emitter's frame.
    Vector3 point;

private:
    // The direction of this push and its force (which the random modes draw anew).
    Vector3 GetDirection(const ParticleState& particle, RandomStream& stream, const Basis& emitBasis,
                         const float data[kDataCount], float& outForce) const;

private:
    template <typename Io>
    void Visit(Io& io);
};
