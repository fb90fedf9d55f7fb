/*
 * Archives one bundle entry in either direction through a single Visit, so reading and writing
 * share labels and order.
 */
#include "Game/World/Goods/GoodBundleItem.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/ArchiveElement.h"

DEFINE_READ_WRITE_THROUGH_VISIT(GoodBundleItem)

template <typename Io>
void GoodBundleItem::Visit(Io& io)
{
    io.Enum("goodType", goodType);
    io.Element("goodName", goodName);
    io.Int("quantity", quantity);
}
