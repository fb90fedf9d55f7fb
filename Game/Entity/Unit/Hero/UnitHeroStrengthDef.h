// One strength a hero is rated for, "type" and "powerRating" (0 to 3).
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Unit/Hero/HeroEnums.h"

#include <cstdint>

class UnitHeroStrengthDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT
    template <typename Io>
    void Visit(Io& io)
    {
        io.Enum("type", type);
        io.Int("powerRating", powerRating);
    }

    HeroStrengthType type = HeroStrengthType::Invalid;
    int32_t powerRating = 0;
};
