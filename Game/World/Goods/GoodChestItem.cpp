#include "Game/World/Goods/GoodChestItem.h"

#include "Core/Type/ArchiveElement.h"

void GoodChestItem::Read(Archive& archive)
{
    ReadEnum(archive, "goodType", goodType);
    ArchiveElement<GoodText>::Read(archive, "goodName", goodName);
    archive.ReadInt("minQuantity", minQuantity);
    archive.ReadInt("maxQuantity", maxQuantity);
}

void GoodChestItem::Write(Archive& archive)
{
    WriteEnum(archive, "goodType", goodType);
    ArchiveElement<GoodText>::Write(archive, "goodName", goodName);
    archive.WriteInt("minQuantity", minQuantity);
    archive.WriteInt("maxQuantity", maxQuantity);
}
