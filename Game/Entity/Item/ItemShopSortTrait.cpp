#include "Game/Entity/Item/ItemShopSortTrait.h"

void ItemShopSortTrait::Read(Archive& archive)
{
    ReadEnum(archive, "itemTrait", itemTrait);
    ReadEnum(archive, "sortType", sortType);
    if (sortType == ItemShopSortType::ItemModifier)
        ReadEnum(archive, "itemModifier", itemModifier);
    else if (sortType == ItemShopSortType::OverrideValue)
        archive.ReadFloat("overrideValue", overrideValue);
}

void ItemShopSortTrait::Write(Archive& archive)
{
    WriteEnum(archive, "itemTrait", itemTrait);
    WriteEnum(archive, "sortType", sortType);
    if (sortType == ItemShopSortType::ItemModifier)
        WriteEnum(archive, "itemModifier", itemModifier);
    else if (sortType == ItemShopSortType::OverrideValue)
        archive.WriteFloat("overrideValue", overrideValue);
}
