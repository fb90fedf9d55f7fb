/*
 * Passes the construction, archiving and checksum of an item entity on to the item part it owns.
 */
#include "Game/Entity/Item/ItemEntity.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Item/ItemEntityDef.h"

// Without a definition the item part gets null too.
ItemEntity::ItemEntity(ItemEntityDef* def)
    : Entity(def)
    , item(this, def != nullptr ? &def->iItemDef : nullptr)
{
}

ItemEntity::~ItemEntity() = default;

DEFINE_READ_WRITE_THROUGH_VISIT(ItemEntity)

template <typename Io>
void ItemEntity::Visit(Io& io)
{
    io.Inline(item);
}

void ItemEntity::GetChecksum(int32_t& checksum) const
{
    item.GetChecksum(checksum);
}
