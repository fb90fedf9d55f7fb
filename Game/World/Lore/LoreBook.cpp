/*
 * Archives a lore book as its name, followed by the counted pages.
 */
#include "Game/World/Lore/LoreBook.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/ArchiveElement.h"

DEFINE_READ_WRITE_THROUGH_VISIT(LoreBook)

template <typename Io>
void LoreBook::Visit(Io& io)
{
    io.Element("name", name);
    io.DynamicList("pageCount", "page", page);
}
