// A point that sprays its particles into a cone about the basis Z axis.
#pragma once

#include "Core/Effect/Particle/ParticleEmitterImpl.h"
#include "Core/Math/FloatRange.h"

class PointEmitterImpl : public ParticleEmitterImpl
{
public:
    // At the basis position, turned from the basis rotation by up to the drawn variance about its
    // Y axis and then its X axis, moving along the turned Z axis; the turned rotation is kept.
    void Emit(ParticleState& particle, const ParticleEmitContext& context) const override;
    // "forwardVelocity", "angleVarianceInDegrees".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Group "PointEmitter".
    void AddValues(ReflectionValueList& list) override;

    FloatRange forwardVelocity;
    // Half-angle of the cone, degrees.
    FloatRange angleVarianceInDegrees;

private:
    template <typename Io>
    void Visit(Io& io);
};
