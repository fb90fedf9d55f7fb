#include "Game/Entity/Quest/KillLaneTowersTeamState.h"

#include "Core/Type/ContainerChecksum.h"
#include "Game/Entity/Quest/QuestStateReferences.h"

void KillLaneTowersTeamState::Read(Archive& archive)
{
    ReadFixedArray(archive, "laneStateCount", "laneState", laneStates);
    ReadQuestReference(archive, "lowestLossConditionTower", lowestLossConditionTower, EntityType::Unit);
}

void KillLaneTowersTeamState::Write(Archive& archive)
{
    WriteFixedArray(archive, "laneStateCount", "laneState", laneStates);
    WriteQuestReference(archive, "lowestLossConditionTower", lowestLossConditionTower);
}

void KillLaneTowersTeamState::GetChecksum(int32_t& checksum) const
{
    checksum =
        static_cast<int32_t>(ComputeContainerChecksum(laneStates) + QuestReferenceChecksum(lowestLossConditionTower));
}
