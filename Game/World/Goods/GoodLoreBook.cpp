#include "Game/World/Goods/GoodLoreBook.h"

#include "Core/Type/ArchiveElement.h"

void GoodLoreBook::Read(Archive& archive)
{
    archive.ReadInt("experienceFromCrafting", experienceFromCrafting);
    ReadDynamicVector(archive, "lorePageNameCount", "lorePageName", lorePageName);
}

void GoodLoreBook::Write(Archive& archive)
{
    archive.WriteInt("experienceFromCrafting", experienceFromCrafting);
    WriteDynamicVector(archive, "lorePageNameCount", "lorePageName", lorePageName);
}
