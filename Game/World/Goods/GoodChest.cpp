#include "Game/World/Goods/GoodChest.h"

#include "Core/Type/ArchiveElement.h"

void GoodChest::Read(Archive& archive)
{
    ArchiveElement<GoodText>::Read(archive, "chestKeyName", chestKeyName);
    ReadDynamicVector(archive, "itemCount", "item", item);
}

void GoodChest::Write(Archive& archive)
{
    ArchiveElement<GoodText>::Write(archive, "chestKeyName", chestKeyName);
    WriteDynamicVector(archive, "itemCount", "item", item);
}
