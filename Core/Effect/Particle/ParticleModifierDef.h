// One modifier of a particle effect definition, known to the definition's
// attachments by its id, unique within the definition.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Effect/Particle/ParticleModifierEnums.h"
#include "Core/String/FixedString.h"

#include <cstdint>

class ParticleModifierDef : public Archivable
{
public:
    // "id", "name".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    int32_t id = -1;
    FixedString<256> name;
    // Which particles the modifier acts on, by their age.
    ParticleModifierTimeContext modifyParticleTimeContext = ParticleModifierTimeContext::Always;
    // Whether window times count from a particle's birth or back from the end of its life.
    ParticleModifierTimeAnchor modifyParticleTimeAnchor = ParticleModifierTimeAnchor::Begin;
};
