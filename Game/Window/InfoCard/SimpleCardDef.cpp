/*
 * Reads and writes the three card fields through one shared list of keys.
 */
#include "Game/Window/InfoCard/SimpleCardDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

template <typename Io>
void SimpleCardDef::Visit(Io& io)
{
    io.Field("icon", icon);
    io.Field("name", name);
    io.Field("desc", desc);
}

DEFINE_READ_WRITE_THROUGH_VISIT(SimpleCardDef)
