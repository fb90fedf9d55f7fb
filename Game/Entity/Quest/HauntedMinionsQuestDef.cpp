/*
 * Maps the haunted minions quest's tuning values to named archive fields through one Visit shared
 * by Read and Write, so a field added there is both loaded and saved, while one left out keeps its
 * default.
 */
#include "Game/Entity/Quest/HauntedMinionsQuestDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(HauntedMinionsQuestDef)

template <typename Io>
void HauntedMinionsQuestDef::Visit(Io& io)
{
    io.Field("killGhostInstruction", killGhostInstruction);
    io.Int("victoryKillCount", victoryKillCount);
    io.Field("objectiveUnitDefId", objectiveUnitDefId);
    io.Float("objectiveUnitSpawnChance", objectiveUnitSpawnChance);
    io.Float("minObjectiveUnitSpawnIntervalPerLane", minObjectiveUnitSpawnIntervalPerLane);
    io.Int("maxObjectiveUnitCountPerLane", maxObjectiveUnitCountPerLane);
    io.Float("unitInLaneTolerance", unitInLaneTolerance);
    io.Field("rewardItemDefId", rewardItemDefId);
}
