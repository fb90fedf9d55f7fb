/*
 * Archives the item part of a definition and runs its checks after loading.
 */
#include "Game/Entity/Item/ItemEntityDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ItemEntityDef)

template <typename Io>
void ItemEntityDef::Visit(Io& io)
{
    io.Object("iItemDef", iItemDef);
}

void ItemEntityDef::OnLoaded()
{
    Validate(nullptr);
}

// The requesting definition is not used, so OnLoaded can pass null.
void ItemEntityDef::Validate(const EntityDef*)
{
    iItemDef.Validate(*this);
}
