#include "Game/World/Goods/GoodHeroSkin.h"

#include "Core/Type/ArchiveElement.h"

void GoodHeroSkin::Read(Archive& archive)
{
    ArchiveElement<GoodText>::Read(archive, "heroName", heroName);
    archive.ReadBool("hideIfUnowned", hideIfUnowned);
}

void GoodHeroSkin::Write(Archive& archive)
{
    ArchiveElement<GoodText>::Write(archive, "heroName", heroName);
    archive.WriteBool("hideIfUnowned", hideIfUnowned);
}
