/*
 * Archives and checksums the spawn progress of one critter kind. The position order is part of
 * both, since it comes from a random shuffle and could not be rebuilt from the definition.
 */
#include "Game/Entity/Quest/RaiseGryphonCritterSpawnState.h"

#include "Core/Type/ContainerChecksum.h"
#include "Game/Entity/EntityType.h"
#include "Game/Entity/Quest/QuestStateReferences.h"
#include "Game/World/Entities/GameFieldIo.h"

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(RaiseGryphonCritterSpawnState)

template <typename Io>
void RaiseGryphonCritterSpawnState::Visit(Io& io)
{
    io.List("spawnPositionCount", "spawnPosition", spawnPosition);
    io.Int("nextSpawnPositionIndex", nextSpawnPositionIndex);
    io.Float("timeOfNextSpawn", timeOfNextSpawn);
    // The critters are units of the world, so they are stored as references, not as contents.
    io.QuestReferenceList("aliveCritters", aliveCritters, EntityType::Unit);
}

void RaiseGryphonCritterSpawnState::GetChecksum(int32_t& checksum) const
{
    checksum =
        static_cast<int32_t>(ComputeContainerChecksum(spawnPosition) + static_cast<uint32_t>(nextSpawnPositionIndex) +
                             ComputeFletcher32(timeOfNextSpawn) + aliveCritters.IdChecksum());
}
