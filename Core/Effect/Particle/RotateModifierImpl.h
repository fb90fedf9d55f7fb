// Spins a particle about an axis drawn once per running modifier within a cone about a base axis.
#pragma once

#include "Core/Effect/Particle/ParticleModifierImpl.h"
#include "Core/Math/FloatRange.h"
#include "Core/Math/Vector3.h"

class RotateModifierImpl : public ParticleModifierImpl
{
public:
    // "baseRotationAxis", "axisAngleVarianceInDegrees", "rotationRate".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // data 0 to 2: the unit axis (world space); data 3: the rate, radians per second.
    void InitData(float data[kDataCount], RandomStream& stream) const override;
    void Apply(ParticleState& particle, RandomStream& stream, const Basis& emitBasis, const float data[kDataCount],
               float dt, float modifierTime, float windowStart) const override;
    // Group "RotateModifier".
    void AddValues(ReflectionValueList& list) override;

    Vector3 baseRotationAxis = Vector3(0.0f, 1.0f, 0.0f);
    // Half-angle of the cone of axes, degrees.
    FloatRange axisAngleVarianceInDegrees = FloatRange(0.0f, 360.0f);
    // Degrees per second.
    FloatRange rotationRate = FloatRange(1.0f, 1.0f);

private:
    template <typename Io>
    void Visit(Io& io);
};
