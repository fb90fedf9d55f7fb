#include "Game/Entity/Unit/UnitWaveSpawnerWaveDef.h"

void UnitWaveSpawnerWaveDef::Read(Archive& archive)
{
    archive.ReadField("waveDefId", waveDefId);
    archive.ReadFloatInRange("initialSpawnTime", initialSpawnTime, -kMaxSeconds, kMaxSeconds);
    archive.ReadFloatInRange("respawnTime", respawnTime, -kMaxSeconds, kMaxSeconds);
    archive.ReadInt("startingLevel", startingLevel);
    archive.ReadInt("maxSpawnCount", maxSpawnCount);
    archive.ReadBool("canSpawnWhenLaneInhibitorIsActive", canSpawnWhenLaneInhibitorIsActive);
    archive.ReadBool("canSpawnWhenLaneInhibitorIsInactive", canSpawnWhenLaneInhibitorIsInactive);
    archive.ReadBool("canSpawnDuringDay", canSpawnDuringDay);
    archive.ReadBool("canSpawnDuringNight", canSpawnDuringNight);
    ReadFixedVector(archive, "cannotSpawnWhenTheseQuestsActiveCount", "questType", cannotSpawnWhenTheseQuestsActive);
    ReadFixedVector(archive, "canOnlySpawnWhenTheseQuestsActiveCount", "questType", canOnlySpawnWhenTheseQuestsActive);
    ReadFixedVector(archive, "canOnlySpawnWhenTheseQuestsWonCount", "questType", canOnlySpawnWhenTheseQuestsWon);
    ReadEnum(archive, "skipSpawnWhenThisQuestWon", skipSpawnWhenThisQuestWon);
    archive.ReadInt("skipSpawnCount", skipSpawnCount);
}

void UnitWaveSpawnerWaveDef::Write(Archive& archive)
{
    archive.WriteField("waveDefId", waveDefId);
    archive.WriteFloat("initialSpawnTime", initialSpawnTime);
    archive.WriteFloat("respawnTime", respawnTime);
    archive.WriteInt("startingLevel", startingLevel);
    archive.WriteInt("maxSpawnCount", maxSpawnCount);
    archive.WriteBool("canSpawnWhenLaneInhibitorIsActive", canSpawnWhenLaneInhibitorIsActive);
    archive.WriteBool("canSpawnWhenLaneInhibitorIsInactive", canSpawnWhenLaneInhibitorIsInactive);
    archive.WriteBool("canSpawnDuringDay", canSpawnDuringDay);
    archive.WriteBool("canSpawnDuringNight", canSpawnDuringNight);
    WriteFixedVector(archive, "cannotSpawnWhenTheseQuestsActiveCount", "questType", cannotSpawnWhenTheseQuestsActive);
    WriteFixedVector(archive, "canOnlySpawnWhenTheseQuestsActiveCount", "questType", canOnlySpawnWhenTheseQuestsActive);
    WriteFixedVector(archive, "canOnlySpawnWhenTheseQuestsWonCount", "questType", canOnlySpawnWhenTheseQuestsWon);
    WriteEnum(archive, "skipSpawnWhenThisQuestWon", skipSpawnWhenThisQuestWon);
    archive.WriteInt("skipSpawnCount", skipSpawnCount);
}
