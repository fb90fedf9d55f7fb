/*
 * Archives a chest's key name and its list of possible contents through one Visit for both
 * directions.
 */
#include "Game/World/Goods/GoodChest.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/ArchiveElement.h"

DEFINE_READ_WRITE_THROUGH_VISIT(GoodChest)

template <typename Io>
void GoodChest::Visit(Io& io)
{
    io.Element("chestKeyName", chestKeyName);
    io.DynamicList("itemCount", "item", item);
}
