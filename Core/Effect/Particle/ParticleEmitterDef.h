// One emitter of a particle effect definition, known to the definition's
// attachments by its id, unique within the definition.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/FixedString.h"

#include <cstdint>

class ParticleEmitterDef : public Archivable
{
public:
    // "id", "name".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    int32_t id = -1;
    FixedString<256> name;
};
