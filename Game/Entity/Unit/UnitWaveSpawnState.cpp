#include "Game/Entity/Unit/UnitWaveSpawnState.h"

#include "Core/Archive/ArchiveFieldIo.h"

#include <cstdint>

DEFINE_READ_WRITE_THROUGH_VISIT(UnitWaveSpawnState)

template <typename Io>
void UnitWaveSpawnState::Visit(Io& io)
{
    io.Float("nextRespawnTime", nextRespawnTime);
    // Counts the schedules' arithmetic cannot come from (one below zero, more spawns than attempts)
    // come only from damaged or hostile bytes: the state that holds them is refused, reported with
    // the field, rather than run on mended values.
    io.Int("attemptedSpawnCount", attemptedSpawnCount, 0, INT32_MAX);
    io.Int("actualSpawnCount", actualSpawnCount, 0, attemptedSpawnCount);
    io.Int("skipSpawnCount", skipSpawnCount, 0, INT32_MAX);
}
