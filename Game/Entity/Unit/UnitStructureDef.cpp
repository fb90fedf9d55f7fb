/*
 * One visit serves both directions; a false isStructure ends it, and on reading the other two
 * flags keep their values.
 */
#include "Game/Entity/Unit/UnitStructureDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitStructureDef)

template <typename Io>
void UnitStructureDef::Visit(Io& io)
{
    io.Bool("isStructure", isStructure);
    if (!isStructure)
        return;
    io.Bool("isLaneInhibitor", isLaneInhibitor);
    io.Bool("isTower", isTower);
}
