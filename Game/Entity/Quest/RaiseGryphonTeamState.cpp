#include "Game/Entity/Quest/RaiseGryphonTeamState.h"

#include "Game/Entity/EntityType.h"
#include "Game/Entity/Quest/QuestStateReferences.h"

void RaiseGryphonTeamState::Read(Archive& archive)
{
    archive.ReadInt("totalFoodCollected", totalFoodCollected);
    ReadQuestReference(archive, "dropOffGryphon", dropOffGryphon, EntityType::Unit);
}

void RaiseGryphonTeamState::Write(Archive& archive)
{
    archive.WriteInt("totalFoodCollected", totalFoodCollected);
    WriteQuestReference(archive, "dropOffGryphon", dropOffGryphon);
}

void RaiseGryphonTeamState::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(static_cast<uint32_t>(totalFoodCollected) + QuestReferenceChecksum(dropOffGryphon));
}
