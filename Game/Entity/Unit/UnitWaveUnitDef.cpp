/*
 * Takes a wave member's unit id and formation offset through one Visit, for reading and writing
 * alike.
 */
#include "Game/Entity/Unit/UnitWaveUnitDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitWaveUnitDef)

template <typename Io>
void UnitWaveUnitDef::Visit(Io& io)
{
    io.Field("defaultUnitDefId", defaultUnitDefId);
    io.Vector2("offset", offset);
}
