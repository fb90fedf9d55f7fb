#include "Game/Entity/Quest/RaiseGryphonCritterSpawnState.h"

#include "Core/Type/ContainerChecksum.h"
#include "Game/Entity/EntityType.h"
#include "Game/Entity/Quest/QuestStateReferences.h"

void RaiseGryphonCritterSpawnState::Read(Archive& archive)
{
    ReadFixedVector(archive, "spawnPositionCount", "spawnPosition", spawnPosition);
    archive.ReadInt("nextSpawnPositionIndex", nextSpawnPositionIndex);
    archive.ReadFloat("timeOfNextSpawn", timeOfNextSpawn);
    ReadQuestReferenceList(archive, "aliveCritters", aliveCritters, EntityType::Unit);
}

void RaiseGryphonCritterSpawnState::Write(Archive& archive)
{
    WriteFixedVector(archive, "spawnPositionCount", "spawnPosition", spawnPosition);
    archive.WriteInt("nextSpawnPositionIndex", nextSpawnPositionIndex);
    archive.WriteFloat("timeOfNextSpawn", timeOfNextSpawn);
    WriteQuestReferenceList(archive, "aliveCritters", aliveCritters);
}

void RaiseGryphonCritterSpawnState::GetChecksum(int32_t& checksum) const
{
    checksum =
        static_cast<int32_t>(ComputeContainerChecksum(spawnPosition) + static_cast<uint32_t>(nextSpawnPositionIndex) +
                             ComputeFletcher32(timeOfNextSpawn) + aliveCritters.IdChecksum());
}
