// An ellipsoid about the basis position, on its surface or inside it; latitudes count from the
// basis Y axis. Particles move outwards and along the two tangents of their point.
#pragma once

#include "Core/Effect/Particle/ParticleEmitterImpl.h"
#include "Core/Math/FloatRange.h"

class SphereEmitterImpl : public ParticleEmitterImpl
{
public:
    void Emit(ParticleState& particle, const ParticleEmitContext& context) const override;
    // "useSurface", "radiusX", "radiusY", "radiusZ", "radialVelocity",
    // "azimuthalTangentialVelocity", "polarTangentialVelocity", "latitudeAngleRangeInDegrees",
    // "longitudeAngleRangeInDegrees".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Group "Sphere Emitter"; the velocities in the order radial, polar, azimuthal.
    void AddValues(ReflectionValueList& list) override;

    // On the ellipsoid of the largest radii rather than anywhere inside.
    bool useSurface = true;
    FloatRange radiusX;
    FloatRange radiusY;
    FloatRange radiusZ;
    FloatRange radialVelocity;
    FloatRange azimuthalTangentialVelocity;
    FloatRange polarTangentialVelocity;
    FloatRange latitudeAngleRangeInDegrees = FloatRange(0.0f, 180.0f);
    FloatRange longitudeAngleRangeInDegrees = FloatRange(0.0f, 360.0f);

private:
    template <typename Io>
    void Visit(Io& io);
};
