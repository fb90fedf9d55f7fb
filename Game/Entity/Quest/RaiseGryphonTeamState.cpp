/*
 * Archives and checksums one side's delivered food and its gryphon, the latter as a quest
 * reference to a unit.
 */
#include "Game/Entity/Quest/RaiseGryphonTeamState.h"

#include "Game/Entity/EntityType.h"
#include "Game/Entity/Quest/QuestStateReferences.h"
#include "Game/World/Entities/GameFieldIo.h"

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(RaiseGryphonTeamState)

template <typename Io>
void RaiseGryphonTeamState::Visit(Io& io)
{
    io.Int("totalFoodCollected", totalFoodCollected);
    io.QuestReference("dropOffGryphon", dropOffGryphon, EntityType::Unit);
}

void RaiseGryphonTeamState::GetChecksum(int32_t& checksum) const
{
    // Added as unsigned, so overflow wraps; 30 food without a gryphon gives 30.
    checksum = static_cast<int32_t>(static_cast<uint32_t>(totalFoodCollected) + QuestReferenceChecksum(dropOffGryphon));
}
