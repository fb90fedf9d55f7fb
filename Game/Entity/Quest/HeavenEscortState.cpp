#include "Game/Entity/Quest/HeavenEscortState.h"

#include "Game/Entity/EntityType.h"
#include "Game/Entity/Quest/QuestBehavior.h"
#include "Game/Entity/Quest/QuestStateReferences.h"

void HeavenEscortState::Read(Archive& archive)
{
    archive.ReadVector3("spawnPosition", spawnPosition);
    archive.ReadVector3("destinationPosition", destinationPosition);
    ReadQuestReference(archive, "destinationBuffAgent", destinationBuffAgent, EntityType::Unit);
    ReadQuestReference(archive, "escortUnit", escortUnit, EntityType::Unit);
    ReadQuestReference(archive, "escortBeaconUnit", escortBeaconUnit, EntityType::Unit);
    ReadQuestReference(archive, "escortBeaconItem", escortBeaconItem, EntityType::Item);
}

void HeavenEscortState::Write(Archive& archive)
{
    archive.WriteVector3("spawnPosition", spawnPosition);
    archive.WriteVector3("destinationPosition", destinationPosition);
    WriteQuestReference(archive, "destinationBuffAgent", destinationBuffAgent);
    WriteQuestReference(archive, "escortUnit", escortUnit);
    WriteQuestReference(archive, "escortBeaconUnit", escortBeaconUnit);
    WriteQuestReference(archive, "escortBeaconItem", escortBeaconItem);
}

void HeavenEscortState::GetChecksum(int32_t& checksum) const
{
    checksum = 0;
    for (const Vector3* position : {&spawnPosition, &destinationPosition})
    {
        const float words[3] = {position->x, position->y, position->z};
        QuestBehavior::AddToChecksum(checksum, ComputeFletcher32(words, 3));
    }
    for (const Entity* entity : {destinationBuffAgent, escortUnit, escortBeaconUnit, escortBeaconItem})
        QuestBehavior::AddToChecksum(checksum, QuestReferenceChecksum(entity));
}

Entity* HeavenEscortState::Carrier() const
{
    return QuestBehavior::HeroOfItemOwner(escortBeaconItem);
}
