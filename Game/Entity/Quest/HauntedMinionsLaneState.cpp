#include "Game/Entity/Quest/HauntedMinionsLaneState.h"

#include "Game/Entity/EntityType.h"
#include "Game/Entity/Quest/QuestStateReferences.h"

void HauntedMinionsLaneState::Read(Archive& archive)
{
    ReadQuestReferenceList(archive, "spawnedObjectiveUnits", spawnedObjectiveUnits, EntityType::Unit);
    archive.ReadFloat("lastSpawnTime", lastSpawnTime);
}

void HauntedMinionsLaneState::Write(Archive& archive)
{
    WriteQuestReferenceList(archive, "spawnedObjectiveUnits", spawnedObjectiveUnits);
    archive.WriteFloat("lastSpawnTime", lastSpawnTime);
}

void HauntedMinionsLaneState::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(spawnedObjectiveUnits.IdChecksum() + ComputeFletcher32(lastSpawnTime));
}
