/*
 * Reads and writes one lane's ghosts and spawn time through a shared Visit, and sums both into the
 * checksum, so a difference in either can show there.
 */
#include "Game/Entity/Quest/HauntedMinionsLaneState.h"

#include "Game/Entity/EntityType.h"
#include "Game/Entity/Quest/QuestStateReferences.h"
#include "Game/World/Entities/GameFieldIo.h"

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(HauntedMinionsLaneState)

template <typename Io>
void HauntedMinionsLaneState::Visit(Io& io)
{
    io.QuestReferenceList("spawnedObjectiveUnits", spawnedObjectiveUnits, EntityType::Unit);
    io.Float("lastSpawnTime", lastSpawnTime);
}

void HauntedMinionsLaneState::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(spawnedObjectiveUnits.IdChecksum() + ComputeFletcher32(lastSpawnTime));
}
