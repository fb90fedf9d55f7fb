/*
 * Archives one possible chest entry, its good and its quantity range, through one Visit for both
 * directions.
 */
#include "Game/World/Goods/GoodChestItem.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/ArchiveElement.h"

DEFINE_READ_WRITE_THROUGH_VISIT(GoodChestItem)

template <typename Io>
void GoodChestItem::Visit(Io& io)
{
    io.Enum("goodType", goodType);
    io.Element("goodName", goodName);
    io.Int("minQuantity", minQuantity);
    io.Int("maxQuantity", maxQuantity);
}
