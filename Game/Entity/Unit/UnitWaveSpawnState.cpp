#include "Game/Entity/Unit/UnitWaveSpawnState.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"

DEFINE_READ_WRITE_THROUGH_VISIT(UnitWaveSpawnState)

template <typename Io>
void UnitWaveSpawnState::Visit(Io& io)
{
    io.Float("nextRespawnTime", nextRespawnTime);
    io.Int("attemptedSpawnCount", attemptedSpawnCount);
    io.Int("actualSpawnCount", actualSpawnCount);
    io.Int("skipSpawnCount", skipSpawnCount);
    if (io.IsReading())
    {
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
}
