// Blends a particle's red, green and blue from a start colour to an end colour over a drawn time,
// counted in the particle's age or in the modifier's time; alpha is left alone.
#pragma once

#include "Core/Effect/Particle/ParticleModifierEnums.h"
#include "Core/Effect/Particle/ParticleModifierImpl.h"
#include "Core/Math/FloatRange.h"
#include "Core/Render/Color.h"

class ColorModifierImpl : public ParticleModifierImpl
{
public:
    // "startColor", "endColor", "durationReference" by name, "changeDuration".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // data 0: the time of the blend, seconds.
    void InitData(float data[kDataCount], RandomStream& stream) const override;
    void Apply(ParticleState& particle, RandomStream& stream, const Basis& emitBasis, const float data[kDataCount],
               float dt, float modifierTime, float windowStart) const override;
    // Group "ColorModifier".
    void AddValues(ReflectionValueList& list) override;

    Color startColor = Color(1.0f, 0.0f, 0.0f, 1.0f);
    Color endColor = Color(0.0f, 0.0f, 1.0f, 1.0f);
    ColorModifierDurationReference durationReference = ColorModifierDurationReference::ParticleLifeTime;
    FloatRange changeDuration = FloatRange(1.0f, 1.0f);

private:
    template <typename Io>
    void Visit(Io& io);
};
