// How a new particle is first turned: angles drawn per particle, applied in the frame of the emit
// basis or of the rotation its shape gave it, and whether it then keeps facing where it moves.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Effect/Particle/ParticleEmitterEnums.h"
#include "Core/Math/FloatRange.h"
#include "Core/Reflect/ReflectionAdaptor.h"

class ParticleRotationParams : public Archivable, public ReflectionAdaptor
{
public:
    // "source", "yaw", "pitch", "roll", "behavior".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Group "Rotation": "Source", "Yaw", "Pitch", "Roll", "Behavior".
    void AddValues(ReflectionValueList& list) override;

    ParticleEmitterRotationSource source = ParticleEmitterRotationSource::Emitter;
    // Degrees.
    FloatRange yaw;
    FloatRange pitch;
    FloatRange roll;
    ParticleEmitterRotationBehavior behavior = ParticleEmitterRotationBehavior::Fixed;

private:
    template <typename Io>
    void Visit(Io& io);
};
