/*
 * Archives and checksums one side's three lane states and its marked tower. Visit serves both
 * reading and writing, and the tower goes through as a unit reference rather than as an object.
 */
#include "Game/Entity/Quest/KillLaneTowersTeamState.h"

#include "Core/Type/ContainerChecksum.h"
#include "Game/Entity/Quest/QuestStateReferences.h"
#include "Game/World/Entities/GameFieldIo.h"

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(KillLaneTowersTeamState)

template <typename Io>
void KillLaneTowersTeamState::Visit(Io& io)
{
    io.Array("laneStateCount", "laneState", laneStates);
    io.QuestReference("lowestLossConditionTower", lowestLossConditionTower, EntityType::Unit);
}

void KillLaneTowersTeamState::GetChecksum(int32_t& checksum) const
{
    checksum =
        static_cast<int32_t>(ComputeContainerChecksum(laneStates) + QuestReferenceChecksum(lowestLossConditionTower));
}
