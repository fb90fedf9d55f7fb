#include "Game/World/Goods/GoodBundleItem.h"

#include "Core/Type/ArchiveElement.h"

void GoodBundleItem::Read(Archive& archive)
{
    ReadEnum(archive, "goodType", goodType);
    ArchiveElement<GoodText>::Read(archive, "goodName", goodName);
    archive.ReadInt("quantity", quantity);
}

void GoodBundleItem::Write(Archive& archive)
{
    WriteEnum(archive, "goodType", goodType);
    ArchiveElement<GoodText>::Write(archive, "goodName", goodName);
    archive.WriteInt("quantity", quantity);
}
