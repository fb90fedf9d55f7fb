/*
 * Archives one critter kind's settings through a single Visit for both directions.
 */
#include "Game/Entity/Quest/RaiseGryphonCritterDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(RaiseGryphonCritterDef)

template <typename Io>
void RaiseGryphonCritterDef::Visit(Io& io)
{
    io.Field("unitDefId", unitDefId);
    io.Int("maxAliveCount", maxAliveCount);
    io.Int("initialSpawnCount", initialSpawnCount);
    io.Float("timeBetweenSpawns", timeBetweenSpawns);
    io.Int("foodValue", foodValue);
    // The name is read straight into the fixed buffer, so its capacity goes along as the limit.
    io.String("spawnPointGroupName", spawnPointGroupName.GetBuffer(), kNameCapacity);
}
