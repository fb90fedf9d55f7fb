/*
 * Moves the definition's fields between the record and an archive, and checks the ids that must
 * resolve. One Visit serves both reading and writing, so the two directions share the same names
 * and order. Validate works on a filled record, so it belongs after Read.
 */
#include "Game/Entity/Quest/VIPEscortQuestDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(VIPEscortQuestDef)

template <typename Io>
void VIPEscortQuestDef::Visit(Io& io)
{
    io.Field("becomeVIPInstruction", becomeVIPInstruction);
    io.Field("escortVIPInstruction", escortVIPInstruction);
    io.Field("killEnemyVIPInstruction", killEnemyVIPInstruction);
    io.Field("checkpointUnitDefId", checkpointUnitDefId);
    // Both arrays have kTeamCount elements, which is two, and the side's index is the element's
    // index: element 1 of each belongs to the same side.
    io.Array("checkpointGroupNameCount", "checkpointGroupName", checkpointGroupName);
    io.Array("vipPickupPointNameCount", "vipPickupPointName", vipPickupPointName);
    io.Field("pickupObjectiveSummaryIcon", pickupObjectiveSummaryIcon);
    io.Field("vipObjectiveSummaryIcon", vipObjectiveSummaryIcon);
    io.Object("questSummaryData", questSummaryData);
    io.Field("checkpointCompletedRewardAbility", checkpointCompletedRewardAbility);
    io.Field("rewardItemForVIP", rewardItemForVIP);
    io.Field("rewardItemForNonVIP", rewardItemForNonVIP);
    io.Field("activeCheckpointAbility", activeCheckpointAbility);
    io.Field("inactiveCheckpointAbility", inactiveCheckpointAbility);
    io.Field("activeFinalCheckpointAbility", activeFinalCheckpointAbility);
    io.Field("pickUpPointAbility", pickUpPointAbility);
    io.Field("vipPickupUnit", vipPickupUnit);
    io.Field("vipPickupItem", vipPickupItem);
    io.Object("activePlayerPickUpFinishedAlert", activePlayerPickUpFinishedAlert);
    io.Object("friendlyPlayerPickUpFinishedAlert", friendlyPlayerPickUpFinishedAlert);
    io.Object("activePlayerCheckpointCompleteAlert", activePlayerCheckpointCompleteAlert);
    io.Object("enemyPlayerCheckpointCompleteAlert", enemyPlayerCheckpointCompleteAlert);
    io.Object("activePlayerQuestCompleteAlert", activePlayerQuestCompleteAlert);
    io.Object("otherPlayerQuestCompleteAlert", otherPlayerQuestCompleteAlert);
}

void VIPEscortQuestDef::Validate(const EntityDef* requestingDef) const
{
    // The list holds addresses, so the members themselves are resolved and not copies of them. An
    // id added to the record is not checked until it is added here too. The checkpoint unit's id
    // is left out on purpose, as the header's rule for it says.
    for (const EntityDefId* id : {&checkpointCompletedRewardAbility, &rewardItemForVIP, &rewardItemForNonVIP,
                                  &activeCheckpointAbility, &inactiveCheckpointAbility, &activeFinalCheckpointAbility,
                                  &pickUpPointAbility, &vipPickupUnit, &vipPickupItem})
        id->ResolveOrFailForDef(requestingDef);
}
