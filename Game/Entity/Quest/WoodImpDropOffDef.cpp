/*
 * Archives a unit definition id and its integer value through one Visit for both directions.
 */
#include "Game/Entity/Quest/WoodImpDropOffDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(WoodImpDropOffDef)

template <typename Io>
void WoodImpDropOffDef::Visit(Io& io)
{
    io.Field("unitDefId", unitDefId);
    io.Int("dropOffValue", dropOffValue);
}
