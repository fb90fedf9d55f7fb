/*
 * Reads and writes a wave entry's three fields through one Visit, in one order.
 */
#include "Game/Entity/Quest/VericDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(VericDef)

template <typename Io>
void VericDef::Visit(Io& io)
{
    io.Field("unitDefId", unitDefId);
    io.Int("count", count);
    io.Int("peltValue", peltValue);
}
