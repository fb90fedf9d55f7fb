#include "Game/Entity/Unit/UnitWaveSpawnState.h"

#include <cstdint>

void UnitWaveSpawnState::Read(Archive& archive)
{
    archive.ReadFloat("nextRespawnTime", nextRespawnTime);
    // Counts the schedules' arithmetic cannot come from (one below zero, more spawns than attempts)
    // come only from damaged or hostile bytes: the state that holds them is refused, reported with
    // the field, rather than run on mended values.
    archive.ReadIntInRange("attemptedSpawnCount", attemptedSpawnCount, 0, INT32_MAX);
    archive.ReadIntInRange("actualSpawnCount", actualSpawnCount, 0, attemptedSpawnCount);
    archive.ReadIntInRange("skipSpawnCount", skipSpawnCount, 0, INT32_MAX);
}

void UnitWaveSpawnState::Write(Archive& archive)
{
    archive.WriteFloat("nextRespawnTime", nextRespawnTime);
    archive.WriteInt("attemptedSpawnCount", attemptedSpawnCount);
    archive.WriteInt("actualSpawnCount", actualSpawnCount);
    archive.WriteInt("skipSpawnCount", skipSpawnCount);
}
