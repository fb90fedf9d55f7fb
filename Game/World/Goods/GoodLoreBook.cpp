/*
 * Archives a lore book's crafting experience and its list of page names through one Visit for both
 * directions.
 */
#include "Game/World/Goods/GoodLoreBook.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/ArchiveElement.h"

DEFINE_READ_WRITE_THROUGH_VISIT(GoodLoreBook)

template <typename Io>
void GoodLoreBook::Visit(Io& io)
{
    io.Int("experienceFromCrafting", experienceFromCrafting);
    io.DynamicList("lorePageNameCount", "lorePageName", lorePageName);
}
