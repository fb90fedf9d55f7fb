/*
 * Archives a lore page's book name and page index through one Visit for both directions.
 */
#include "Game/World/Goods/GoodLorePage.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/ArchiveElement.h"

DEFINE_READ_WRITE_THROUGH_VISIT(GoodLorePage)

template <typename Io>
void GoodLorePage::Visit(Io& io)
{
    io.Element("loreBookName", loreBookName);
    io.Int("lorePageIndex", lorePageIndex);
}
