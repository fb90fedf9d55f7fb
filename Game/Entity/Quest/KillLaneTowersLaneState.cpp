/*
 * Stores one lane's tower references through a Visit shared by reading and writing, and checksums
 * them.
 */
#include "Game/Entity/Quest/KillLaneTowersLaneState.h"

#include "Game/Entity/Quest/QuestStateReferences.h"
#include "Game/World/Entities/GameFieldIo.h"

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(KillLaneTowersLaneState)

template <typename Io>
void KillLaneTowersLaneState::Visit(Io& io)
{
    io.QuestReferenceList("ownedTowers", ownedTowers, EntityType::Unit);
    io.QuestReference("lossConditionTower", lossConditionTower, EntityType::Unit);
}

void KillLaneTowersLaneState::GetChecksum(int32_t& checksum) const
{
    // Adding the mark separately lets the sum change when it moves between unchanged towers.
    checksum = static_cast<int32_t>(ownedTowers.IdChecksum() + QuestReferenceChecksum(lossConditionTower));
}
