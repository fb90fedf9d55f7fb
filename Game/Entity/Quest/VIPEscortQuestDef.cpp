#include "Game/Entity/Quest/VIPEscortQuestDef.h"

void VIPEscortQuestDef::Read(Archive& archive)
{
    archive.ReadField("becomeVIPInstruction", becomeVIPInstruction);
    archive.ReadField("escortVIPInstruction", escortVIPInstruction);
    archive.ReadField("killEnemyVIPInstruction", killEnemyVIPInstruction);
    archive.ReadField("checkpointUnitDefId", checkpointUnitDefId);
    ReadFixedArray(archive, "checkpointGroupNameCount", "checkpointGroupName", checkpointGroupName);
    ReadFixedArray(archive, "vipPickupPointNameCount", "vipPickupPointName", vipPickupPointName);
    archive.ReadField("pickupObjectiveSummaryIcon", pickupObjectiveSummaryIcon);
    archive.ReadField("vipObjectiveSummaryIcon", vipObjectiveSummaryIcon);
    archive.ReadField("checkpointCompletedRewardAbility", checkpointCompletedRewardAbility);
    archive.ReadField("rewardItemForVIP", rewardItemForVIP);
    archive.ReadField("rewardItemForNonVIP", rewardItemForNonVIP);
    archive.ReadField("activeCheckpointAbility", activeCheckpointAbility);
    archive.ReadField("inactiveCheckpointAbility", inactiveCheckpointAbility);
    archive.ReadField("activeFinalCheckpointAbility", activeFinalCheckpointAbility);
    archive.ReadField("pickUpPointAbility", pickUpPointAbility);
    archive.ReadField("vipPickupUnit", vipPickupUnit);
    archive.ReadField("vipPickupItem", vipPickupItem);
    archive.ReadObject("activePlayerPickUpFinishedAlert", activePlayerPickUpFinishedAlert);
    archive.ReadObject("friendlyPlayerPickUpFinishedAlert", friendlyPlayerPickUpFinishedAlert);
    archive.ReadObject("activePlayerCheckpointCompleteAlert", activePlayerCheckpointCompleteAlert);
    archive.ReadObject("enemyPlayerCheckpointCompleteAlert", enemyPlayerCheckpointCompleteAlert);
    archive.ReadObject("activePlayerQuestCompleteAlert", activePlayerQuestCompleteAlert);
    archive.ReadObject("otherPlayerQuestCompleteAlert", otherPlayerQuestCompleteAlert);
}

void VIPEscortQuestDef::Write(Archive& archive)
{
    archive.WriteField("becomeVIPInstruction", becomeVIPInstruction);
    archive.WriteField("escortVIPInstruction", escortVIPInstruction);
    archive.WriteField("killEnemyVIPInstruction", killEnemyVIPInstruction);
    archive.WriteField("checkpointUnitDefId", checkpointUnitDefId);
    WriteFixedArray(archive, "checkpointGroupNameCount", "checkpointGroupName", checkpointGroupName);
    WriteFixedArray(archive, "vipPickupPointNameCount", "vipPickupPointName", vipPickupPointName);
    archive.WriteField("pickupObjectiveSummaryIcon", pickupObjectiveSummaryIcon);
    archive.WriteField("vipObjectiveSummaryIcon", vipObjectiveSummaryIcon);
    archive.WriteField("checkpointCompletedRewardAbility", checkpointCompletedRewardAbility);
    archive.WriteField("rewardItemForVIP", rewardItemForVIP);
    archive.WriteField("rewardItemForNonVIP", rewardItemForNonVIP);
    archive.WriteField("activeCheckpointAbility", activeCheckpointAbility);
    archive.WriteField("inactiveCheckpointAbility", inactiveCheckpointAbility);
    archive.WriteField("activeFinalCheckpointAbility", activeFinalCheckpointAbility);
    archive.WriteField("pickUpPointAbility", pickUpPointAbility);
    archive.WriteField("vipPickupUnit", vipPickupUnit);
    archive.WriteField("vipPickupItem", vipPickupItem);
    archive.WriteObject("activePlayerPickUpFinishedAlert", activePlayerPickUpFinishedAlert);
    archive.WriteObject("friendlyPlayerPickUpFinishedAlert", friendlyPlayerPickUpFinishedAlert);
    archive.WriteObject("activePlayerCheckpointCompleteAlert", activePlayerCheckpointCompleteAlert);
    archive.WriteObject("enemyPlayerCheckpointCompleteAlert", enemyPlayerCheckpointCompleteAlert);
    archive.WriteObject("activePlayerQuestCompleteAlert", activePlayerQuestCompleteAlert);
    archive.WriteObject("otherPlayerQuestCompleteAlert", otherPlayerQuestCompleteAlert);
}

void VIPEscortQuestDef::Validate(const EntityDef* requestingDef) const
{
    for (const EntityDefId* id : {&checkpointCompletedRewardAbility, &rewardItemForVIP, &rewardItemForNonVIP,
                                  &activeCheckpointAbility, &inactiveCheckpointAbility, &activeFinalCheckpointAbility,
                                  &pickUpPointAbility, &vipPickupUnit, &vipPickupItem})
        id->ResolveOrFailForDef(requestingDef);
}
