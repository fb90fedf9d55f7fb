#include "Game/Entity/Quest/VIPEscortTeamState.h"

#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityType.h"
#include "Game/Entity/Quest/QuestBehavior.h"
#include "Game/Entity/Quest/QuestStateReferences.h"
#include "Game/World/Entities/WorldEntities.h"

void VIPEscortTeamState::Read(Archive& archive)
{
    ReadQuestReference(archive, "vipPickupUnit", vipPickupUnit, EntityType::Unit);
    ReadQuestReference(archive, "vipPickUpBuffAgent", vipPickUpBuffAgent, EntityType::Unit);
    ReadQuestReference(archive, "vipPickupItem", vipPickupItem, EntityType::Item);
    archive.ReadInt("totalCheckpointCount", totalCheckpointCount);
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    if (entities != nullptr)
        entities->ReadEntityReferenceList(archive, "checkpointBuffAgents", checkpointBuffAgents, EntityType::Unit);
    ReadQuestReference(archive, "checkpointUnit", checkpointUnit, EntityType::Unit);
    archive.ReadVector3("pickupPosition", pickupPosition);
}

void VIPEscortTeamState::Write(Archive& archive)
{
    WriteQuestReference(archive, "vipPickupUnit", vipPickupUnit);
    WriteQuestReference(archive, "vipPickUpBuffAgent", vipPickUpBuffAgent);
    WriteQuestReference(archive, "vipPickupItem", vipPickupItem);
    archive.WriteInt("totalCheckpointCount", totalCheckpointCount);
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    if (entities != nullptr)
        entities->WriteEntityReferenceList(archive, "checkpointBuffAgents", checkpointBuffAgents);
    WriteQuestReference(archive, "checkpointUnit", checkpointUnit);
    archive.WriteVector3("pickupPosition", pickupPosition);
}

void VIPEscortTeamState::GetChecksum(int32_t& checksum) const
{
    checksum = 0;
    QuestBehavior::AddToChecksum(checksum, QuestReferenceChecksum(vipPickupUnit));
    QuestBehavior::AddToChecksum(checksum, QuestReferenceChecksum(vipPickUpBuffAgent));
    QuestBehavior::AddToChecksum(checksum, QuestReferenceChecksum(vipPickupItem));
    QuestBehavior::AddToChecksum(checksum, static_cast<uint32_t>(totalCheckpointCount));
    QuestBehavior::AddToChecksum(checksum, checkpointBuffAgents.IdChecksum());
    QuestBehavior::AddToChecksum(checksum, QuestReferenceChecksum(checkpointUnit));
    const float position[3] = {pickupPosition.x, pickupPosition.y, pickupPosition.z};
    QuestBehavior::AddToChecksum(checksum, ComputeFletcher32(position, 3));
}

void VIPEscortTeamState::Forget(const Entity& unit)
{
    for (Entity** held : {&vipPickupUnit, &vipPickUpBuffAgent, &checkpointUnit})
        if (*held == &unit)
            *held = nullptr;
    checkpointBuffAgents.TryRemove(const_cast<Entity*>(&unit));
}

Entity* VIPEscortTeamState::VIPHero() const
{
    return QuestBehavior::HeroOfItemOwner(vipPickupItem);
}
