/*
 * Stores one creep of a camp: its unit id, then its offset.
 */
#include "Game/Entity/Unit/UnitCreepCampUnitDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitCreepCampUnitDef)

template <typename Io>
void UnitCreepCampUnitDef::Visit(Io& io)
{
    io.Field("id", id);
    io.Vector2("offset", offset);
}
