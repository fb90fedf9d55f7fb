/*
 * Archives a bundle's goods through one visit shared by Read and Write.
 */
#include "Game/World/Goods/GoodBundle.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(GoodBundle)

template <typename Io>
void GoodBundle::Visit(Io& io)
{
    io.DynamicList("itemCount", "item", item);
}
