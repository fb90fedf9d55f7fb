#include "Game/Entity/Item/ItemEntity.h"

#include "Game/Entity/Item/ItemEntityDef.h"

ItemEntity::ItemEntity(ItemEntityDef* def)
    : Entity(def)
    , item(this, def != nullptr ? &def->iItemDef : nullptr)
{
}

ItemEntity::~ItemEntity() = default;

void ItemEntity::Read(Archive& archive)
{
    item.Read(archive);
}

void ItemEntity::Write(Archive& archive)
{
    item.Write(archive);
}

void ItemEntity::GetChecksum(int32_t& checksum) const
{
    item.GetChecksum(checksum);
}
