// Grows or shrinks a particle's width, height and mesh scale towards stop values; a particle shrunk
// away to a stop of 0 dies.
#pragma once

#include "Core/Effect/Particle/ParticleModifierImpl.h"
#include "Core/Math/FloatRange.h"

class SizeModifierImpl : public ParticleModifierImpl
{
public:
    // "widthChangeRate", "heightChangeRate", "stopWidth", "stopHeight".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // data 0 to 3: the width and height rates, the stop width and height.
    void InitData(float data[kDataCount], RandomStream& stream) const override;
    // The mesh scale follows the width's rate and stop; the particle dies once its width and mesh
    // scale are both shrunk away to a stop of 0, or its height to a stop of 0.
    void Apply(ParticleState& particle, RandomStream& stream, const Basis& emitBasis, const float data[kDataCount],
               float dt, float modifierTime, float windowStart) const override;
    // Group "SizeModifier".
    void AddValues(ReflectionValueList& list) override;

    // Units per second.
    FloatRange widthChangeRate;
    FloatRange heightChangeRate;
    FloatRange stopWidth;
    FloatRange stopHeight;

private:
    template <typename Io>
    void Visit(Io& io);
};
