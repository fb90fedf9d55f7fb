// One strength a hero is rated for, "type" and "powerRating" (0 to 3).
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/Entity/Unit/Hero/HeroEnums.h"

#include <cstdint>

class UnitHeroStrengthDef : public Archivable
{
public:
    void Read(Archive& archive) override
    {
        ReadEnum(archive, "type", type);
        archive.ReadInt("powerRating", powerRating);
    }
    void Write(Archive& archive) override
    {
        WriteEnum(archive, "type", type);
        archive.WriteInt("powerRating", powerRating);
    }

    HeroStrengthType type = HeroStrengthType::Invalid;
    int32_t powerRating = 0;
};
