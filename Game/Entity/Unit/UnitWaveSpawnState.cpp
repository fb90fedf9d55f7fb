#include "Game/Entity/Unit/UnitWaveSpawnState.h"

#include "Core/Utility/Output.h"

void UnitWaveSpawnState::Read(Archive& archive)
{
    archive.ReadFloat("nextRespawnTime", nextRespawnTime);
    archive.ReadInt("attemptedSpawnCount", attemptedSpawnCount);
    archive.ReadInt("actualSpawnCount", actualSpawnCount);
    archive.ReadInt("skipSpawnCount", skipSpawnCount);
    // A damaged save must not leave counts that the schedules' arithmetic cannot come from: a
    // spawn is always an attempt, and no count runs below zero.
    for (int32_t* count : {&attemptedSpawnCount, &actualSpawnCount, &skipSpawnCount})
    {
        if (!ASSERT_AS(*count >= 0, "count >= 0"))
            *count = 0;
    }
    if (!ASSERT_AS(actualSpawnCount <= attemptedSpawnCount, "actualSpawnCount <= attemptedSpawnCount"))
        actualSpawnCount = attemptedSpawnCount;
}

void UnitWaveSpawnState::Write(Archive& archive)
{
    archive.WriteFloat("nextRespawnTime", nextRespawnTime);
    archive.WriteInt("attemptedSpawnCount", attemptedSpawnCount);
    archive.WriteInt("actualSpawnCount", actualSpawnCount);
    archive.WriteInt("skipSpawnCount", skipSpawnCount);
}
