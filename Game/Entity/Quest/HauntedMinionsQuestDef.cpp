#include "Game/Entity/Quest/HauntedMinionsQuestDef.h"

void HauntedMinionsQuestDef::Read(Archive& archive)
{
    archive.ReadField("killGhostInstruction", killGhostInstruction);
    archive.ReadInt("victoryKillCount", victoryKillCount);
    archive.ReadField("objectiveUnitDefId", objectiveUnitDefId);
    archive.ReadFloat("objectiveUnitSpawnChance", objectiveUnitSpawnChance);
    archive.ReadFloat("minObjectiveUnitSpawnIntervalPerLane", minObjectiveUnitSpawnIntervalPerLane);
    archive.ReadInt("maxObjectiveUnitCountPerLane", maxObjectiveUnitCountPerLane);
    archive.ReadFloat("unitInLaneTolerance", unitInLaneTolerance);
    archive.ReadField("rewardItemDefId", rewardItemDefId);
}

void HauntedMinionsQuestDef::Write(Archive& archive)
{
    archive.WriteField("killGhostInstruction", killGhostInstruction);
    archive.WriteInt("victoryKillCount", victoryKillCount);
    archive.WriteField("objectiveUnitDefId", objectiveUnitDefId);
    archive.WriteFloat("objectiveUnitSpawnChance", objectiveUnitSpawnChance);
    archive.WriteFloat("minObjectiveUnitSpawnIntervalPerLane", minObjectiveUnitSpawnIntervalPerLane);
    archive.WriteInt("maxObjectiveUnitCountPerLane", maxObjectiveUnitCountPerLane);
    archive.WriteFloat("unitInLaneTolerance", unitInLaneTolerance);
    archive.WriteField("rewardItemDefId", rewardItemDefId);
}
