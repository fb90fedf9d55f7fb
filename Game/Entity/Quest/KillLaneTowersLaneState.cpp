#include "Game/Entity/Quest/KillLaneTowersLaneState.h"

#include "Game/Entity/Quest/QuestStateReferences.h"

void KillLaneTowersLaneState::Read(Archive& archive)
{
    ReadQuestReferenceList(archive, "ownedTowers", ownedTowers, EntityType::Unit);
    ReadQuestReference(archive, "lossConditionTower", lossConditionTower, EntityType::Unit);
}

void KillLaneTowersLaneState::Write(Archive& archive)
{
    WriteQuestReferenceList(archive, "ownedTowers", ownedTowers);
    WriteQuestReference(archive, "lossConditionTower", lossConditionTower);
}

void KillLaneTowersLaneState::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(ownedTowers.IdChecksum() + QuestReferenceChecksum(lossConditionTower));
}
