/*
 * Reads and writes the icon and text of one store tag.
 */
#include "Game/World/Const/GoodStoreTagData.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(GoodStoreTagData)

template <typename Io>
void GoodStoreTagData::Visit(Io& io)
{
    io.Field("smallIcon", smallIcon);
    io.Field("text", text);
}
