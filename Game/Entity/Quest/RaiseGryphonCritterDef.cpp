#include "Game/Entity/Quest/RaiseGryphonCritterDef.h"

void RaiseGryphonCritterDef::Read(Archive& archive)
{
    archive.ReadField("unitDefId", unitDefId);
    archive.ReadInt("maxAliveCount", maxAliveCount);
    archive.ReadInt("initialSpawnCount", initialSpawnCount);
    archive.ReadFloat("timeBetweenSpawns", timeBetweenSpawns);
    archive.ReadInt("foodValue", foodValue);
    archive.ReadString("spawnPointGroupName", spawnPointGroupName.GetBuffer(), kNameCapacity);
}

void RaiseGryphonCritterDef::Write(Archive& archive)
{
    archive.WriteField("unitDefId", unitDefId);
    archive.WriteInt("maxAliveCount", maxAliveCount);
    archive.WriteInt("initialSpawnCount", initialSpawnCount);
    archive.WriteFloat("timeBetweenSpawns", timeBetweenSpawns);
    archive.WriteInt("foodValue", foodValue);
    archive.WriteString("spawnPointGroupName", spawnPointGroupName.GetBuffer(), kNameCapacity);
}
