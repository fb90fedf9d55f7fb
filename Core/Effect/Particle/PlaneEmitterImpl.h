// A rectangle in the basis X-Y plane whose particles move along its normal, the basis Z axis.
#pragma once

#include "Core/Effect/Particle/ParticleEmitterImpl.h"
#include "Core/Math/FloatRange.h"

class PlaneEmitterImpl : public ParticleEmitterImpl
{
public:
    void Emit(ParticleState& particle, const ParticleEmitContext& context) const override;
    // "rangeX", "rangeY", "planeNormalOffset", "planeNormalVelocity".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Group "Plane Emitter".
    void AddValues(ReflectionValueList& list) override;

    FloatRange rangeX;
    FloatRange rangeY;
    FloatRange planeNormalOffset;
    FloatRange planeNormalVelocity;

private:
    template <typename Io>
    void Visit(Io& io);
};
