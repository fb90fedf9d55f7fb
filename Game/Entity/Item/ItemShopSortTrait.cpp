/*
 * The sort type is archived before the value it selects, because on a read the branch tests the
 * type just loaded; the other branch's field is left untouched.
 */
#include "Game/Entity/Item/ItemShopSortTrait.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ItemShopSortTrait)

template <typename Io>
void ItemShopSortTrait::Visit(Io& io)
{
    io.Enum("itemTrait", itemTrait);
    io.Enum("sortType", sortType);
    if (sortType == ItemShopSortType::ItemModifier)
        io.Enum("itemModifier", itemModifier);
    else if (sortType == ItemShopSortType::OverrideValue)
        io.Float("overrideValue", overrideValue);
}
