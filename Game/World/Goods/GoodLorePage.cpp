#include "Game/World/Goods/GoodLorePage.h"

#include "Core/Type/ArchiveElement.h"

void GoodLorePage::Read(Archive& archive)
{
    ArchiveElement<GoodText>::Read(archive, "loreBookName", loreBookName);
    archive.ReadInt("lorePageIndex", lorePageIndex);
}

void GoodLorePage::Write(Archive& archive)
{
    ArchiveElement<GoodText>::Write(archive, "loreBookName", loreBookName);
    archive.WriteInt("lorePageIndex", lorePageIndex);
}
