// A circle a node's emitters travel about the node's position, in the anchor's frame.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Effect/Particle/ParticleNodeEnums.h"
#include "Core/Reflect/ReflectionAdaptor.h"

class ParticleNodeOrbit : public Archivable, public ReflectionAdaptor
{
public:
    // "isActive", "axis" by name, "offset", "speed", "radius".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Group "Orbit".
    void AddValues(ReflectionValueList& list) override;

    bool isActive = false;
    // The axis the circle turns about.
    ParticleNodeOrbitAxis axis = ParticleNodeOrbitAxis::Y;
    // Degrees at effect time 0, and degrees per second.
    float offset = 0.0f;
    float speed = 10.0f;
    float radius = 1.0f;

private:
    template <typename Io>
    void Visit(Io& io);
};
