// Shakes particles back and forth along a world direction, all particles of one running modifier
// in phase: the offset follows sin(2 pi x period x modifier time).
#pragma once

#include "Core/Effect/Particle/ParticleModifierImpl.h"
#include "Core/Math/FloatRange.h"
#include "Core/Math/Vector3.h"

class OscillateModifierImpl : public ParticleModifierImpl
{
public:
    // "oscillationDirection", "amplitude", "period".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // data 0: the amplitude; data 1: the angular speed, 2 pi x the drawn period. A period range not
    // above 0 is reported and gives no motion.
    void InitData(float data[kDataCount], RandomStream& stream) const override;
    // Moves the particle by this step's change of the offset.
    void Apply(ParticleState& particle, RandomStream& stream, const Basis& emitBasis, const float data[kDataCount],
               float dt, float modifierTime, float windowStart) const override;
    // Group "OscillateModifier".
    void AddValues(ReflectionValueList& list) override;

    Vector3 oscillationDirection = Vector3(1.0f, 0.0f, 0.0f);
    FloatRange amplitude = FloatRange(1.0f, 1.0f);
    // Cycles per second.
    FloatRange period = FloatRange(1.0f, 1.0f);

private:
    template <typename Io>
    void Visit(Io& io);
};
