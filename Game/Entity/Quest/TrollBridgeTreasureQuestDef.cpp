#include "Game/Entity/Quest/TrollBridgeTreasureQuestDef.h"

void TrollBridgeTreasureQuestDef::Read(Archive& archive)
{
    archive.ReadField("killTrollInstruction", killTrollInstruction);
    archive.ReadField("pickUpTreasureInstruction", pickUpTreasureInstruction);
    archive.ReadField("returnTreasureToMerchantInstruction", returnTreasureToMerchantInstruction);
    archive.ReadField("killEnemyTreasureBearerInstruction", killEnemyTreasureBearerInstruction);
    archive.ReadField("spawnUnitDefId", spawnUnitDefId);
    archive.ReadString("spawnPointName", spawnPointName.GetBuffer(), kPointNameCapacity);
    archive.ReadString("dropOffPointName", dropOffPointName.GetBuffer(), kPointNameCapacity);
    archive.ReadField("dropOffUnitDefId", dropOffUnitDefId);
    archive.ReadField("friendlyDropOffActiveOverlay", friendlyDropOffActiveOverlay);
    archive.ReadField("enemyDropOffActiveOverlay", enemyDropOffActiveOverlay);
    archive.ReadField("dropOffInactiveOverlay", dropOffInactiveOverlay);
    archive.ReadField("trollOverlay", trollOverlay);
    archive.ReadField("treasureOverlay", treasureOverlay);
    archive.ReadField("friendlyTreasureBearerOverlay", friendlyTreasureBearerOverlay);
    archive.ReadField("enemyTreasureBearerOverlay", enemyTreasureBearerOverlay);
    archive.ReadField("trollSummaryIcon", trollSummaryIcon);
    archive.ReadField("treasureSummaryIcon", treasureSummaryIcon);
    archive.ReadField("friendlyTreasureBearerSummaryIcon", friendlyTreasureBearerSummaryIcon);
    archive.ReadField("enemyTreasureBearerSummaryIcon", enemyTreasureBearerSummaryIcon);
    archive.ReadVector2("treasureSpawnOffsetPosition", treasureSpawnOffsetPosition);
    archive.ReadFloat("treasureSpawnOffsetAngle", treasureSpawnOffsetAngle);
    archive.ReadField("treasureItem", treasureItem);
    archive.ReadField("treasureUnit", treasureUnit);
    archive.ReadField("killerTeamOnTrollDeathAbility", killerTeamOnTrollDeathAbility);
    archive.ReadBool("showObjectiveSummaryHealthAsPercentage", showObjectiveSummaryHealthAsPercentage);
    archive.ReadObject("trollSpawnedAlert", trollSpawnedAlert);
    archive.ReadObject("treasureItemDroppedAlert", treasureItemDroppedAlert);
    archive.ReadObject("treasureItemPickedUpAlert", treasureItemPickedUpAlert);
}

void TrollBridgeTreasureQuestDef::Write(Archive& archive)
{
    archive.WriteField("killTrollInstruction", killTrollInstruction);
    archive.WriteField("pickUpTreasureInstruction", pickUpTreasureInstruction);
    archive.WriteField("returnTreasureToMerchantInstruction", returnTreasureToMerchantInstruction);
    archive.WriteField("killEnemyTreasureBearerInstruction", killEnemyTreasureBearerInstruction);
    archive.WriteField("spawnUnitDefId", spawnUnitDefId);
    archive.WriteString("spawnPointName", spawnPointName.GetBuffer(), kPointNameCapacity);
    archive.WriteString("dropOffPointName", dropOffPointName.GetBuffer(), kPointNameCapacity);
    archive.WriteField("dropOffUnitDefId", dropOffUnitDefId);
    archive.WriteField("friendlyDropOffActiveOverlay", friendlyDropOffActiveOverlay);
    archive.WriteField("enemyDropOffActiveOverlay", enemyDropOffActiveOverlay);
    archive.WriteField("dropOffInactiveOverlay", dropOffInactiveOverlay);
    archive.WriteField("trollOverlay", trollOverlay);
    archive.WriteField("treasureOverlay", treasureOverlay);
    archive.WriteField("friendlyTreasureBearerOverlay", friendlyTreasureBearerOverlay);
    archive.WriteField("enemyTreasureBearerOverlay", enemyTreasureBearerOverlay);
    archive.WriteField("trollSummaryIcon", trollSummaryIcon);
    archive.WriteField("treasureSummaryIcon", treasureSummaryIcon);
    archive.WriteField("friendlyTreasureBearerSummaryIcon", friendlyTreasureBearerSummaryIcon);
    archive.WriteField("enemyTreasureBearerSummaryIcon", enemyTreasureBearerSummaryIcon);
    archive.WriteVector2("treasureSpawnOffsetPosition", treasureSpawnOffsetPosition);
    archive.WriteFloat("treasureSpawnOffsetAngle", treasureSpawnOffsetAngle);
    archive.WriteField("treasureItem", treasureItem);
    archive.WriteField("treasureUnit", treasureUnit);
    archive.WriteField("killerTeamOnTrollDeathAbility", killerTeamOnTrollDeathAbility);
    archive.WriteBool("showObjectiveSummaryHealthAsPercentage", showObjectiveSummaryHealthAsPercentage);
    archive.WriteObject("trollSpawnedAlert", trollSpawnedAlert);
    archive.WriteObject("treasureItemDroppedAlert", treasureItemDroppedAlert);
    archive.WriteObject("treasureItemPickedUpAlert", treasureItemPickedUpAlert);
}

void TrollBridgeTreasureQuestDef::Validate(const EntityDef* requestingDef) const
{
    spawnUnitDefId.ResolveOrFailForDef(requestingDef);
    dropOffUnitDefId.ResolveOrFailForDef(requestingDef);
    killerTeamOnTrollDeathAbility.ResolveOrFailForDef(requestingDef);
}
