// Slows a particle against its motion in proportion to its squared speed, never past standing
// still within a step; a particle barely moving is stopped.
#pragma once

#include "Core/Effect/Particle/ParticleModifierImpl.h"

class DragModifierImpl : public ParticleModifierImpl
{
public:
    // "coefficient".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Draws nothing.
    void InitData(float data[kDataCount], RandomStream& stream) const override;
    void Apply(ParticleState& particle, RandomStream& stream, const Basis& emitBasis, const float data[kDataCount],
               float dt, float modifierTime, float windowStart) const override;
    // Group "DragModifier".
    void AddValues(ReflectionValueList& list) override;

    float coefficient = 1.0f;

private:
    template <typename Io>
    void Visit(Io& io);
};
