// Fades a particle's alpha towards a stop value; a particle faded out to a stop of 0 dies.
#pragma once

#include "Core/Effect/Particle/ParticleModifierImpl.h"
#include "Core/Math/FloatRange.h"

class AlphaModifierImpl : public ParticleModifierImpl
{
public:
    // "stopAlpha", "changeRate".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // data 0: the rate (alpha per second), data 4: the stop alpha.
    void InitData(float data[kDataCount], RandomStream& stream) const override;
    void Apply(ParticleState& particle, RandomStream& stream, const Basis& emitBasis, const float data[kDataCount],
               float dt, float modifierTime, float windowStart) const override;
    // Group "AlphaModifier".
    void AddValues(ReflectionValueList& list) override;

    // Alpha per second.
    FloatRange changeRate;
    FloatRange stopAlpha;

private:
    template <typename Io>
    void Visit(Io& io);
};
