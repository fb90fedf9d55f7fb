// An ellipse in the basis X-Y plane (its normal the basis Z axis), on its edge or inside it, at
// random angles or stepping round it in equal steps.
#pragma once

#include "Core/Effect/Particle/ParticleEmitterEnums.h"
#include "Core/Effect/Particle/ParticleEmitterImpl.h"
#include "Core/Math/FloatRange.h"

#include <cstdint>

class RingEmitterImpl : public ParticleEmitterImpl
{
public:
    void Emit(ParticleState& particle, const ParticleEmitContext& context) const override;
    // "useEdge", "radiusX", "radiusY", "ringNormalOffset", "ringNormalVelocity", "radialVelocity",
    // "tangentialVelocity", "angleRangeInDegrees", "angleRangeBehavior" by name,
    // "angleRangeSequenceSize".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Group "Ring Emitter".
    void AddValues(ReflectionValueList& list) override;

    // The angle of the particle with the given emission index, radians.
    float GetAngle(RandomStream& stream, int32_t emissionIndex) const;

    // On the ellipse of the largest radii rather than anywhere inside.
    bool useEdge = false;
    FloatRange radiusX;
    FloatRange radiusY;
    FloatRange ringNormalOffset;
    FloatRange ringNormalVelocity;
    FloatRange radialVelocity;
    FloatRange tangentialVelocity;
    FloatRange angleRangeInDegrees = FloatRange(0.0f, 360.0f);
    AngleRangeBehavior angleRangeBehavior = AngleRangeBehavior::Random;
    // SequenceLoop: the number of equal steps over the angle range.
    int32_t angleRangeSequenceSize = 0;

private:
    template <typename Io>
    void Visit(Io& io);
};
