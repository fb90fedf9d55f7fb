#include "Game/World/Goods/GoodHeroGear.h"

#include "Core/Type/ArchiveElement.h"

void GoodHeroGear::Read(Archive& archive)
{
    archive.ReadInt("pointCost", pointCost);
    ArchiveElement<GoodText>::Read(archive, "exclusiveHeroName", exclusiveHeroName);
    ReadFixedVector(archive, "constraintCount", "constraint", constraint, true);
}

void GoodHeroGear::Write(Archive& archive)
{
    archive.WriteInt("pointCost", pointCost);
    ArchiveElement<GoodText>::Write(archive, "exclusiveHeroName", exclusiveHeroName);
    WriteFixedVector(archive, "constraintCount", "constraint", constraint, true);
}
