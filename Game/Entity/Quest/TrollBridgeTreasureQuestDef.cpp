/*
 * Maps the quest definition record to and from an archive and checks the ids the quest can't do
 * without. Reading and writing share the one Visit template, so the two directions can't drift
 * apart in names or order.
 */
#include "Game/Entity/Quest/TrollBridgeTreasureQuestDef.h"

#include "Core/Archive/ArchiveFieldIo.h"

DEFINE_READ_WRITE_THROUGH_VISIT(TrollBridgeTreasureQuestDef)

template <typename Io>
void TrollBridgeTreasureQuestDef::Visit(Io& io)
{
    // The quoted names are the keys used in the archive, so a member can be renamed freely but its
    // key must stay as existing data spells it. A member left out of this list is neither loaded
    // nor saved.
    io.Field("killTrollInstruction", killTrollInstruction);
    io.Field("pickUpTreasureInstruction", pickUpTreasureInstruction);
    io.Field("returnTreasureToMerchantInstruction", returnTreasureToMerchantInstruction);
    io.Field("killEnemyTreasureBearerInstruction", killEnemyTreasureBearerInstruction);
    io.Field("spawnUnitDefId", spawnUnitDefId);
    // Both names go through raw buffers, so the capacity passed must be the one PointName is built
    // with; sharing kPointNameCapacity keeps them equal.
    io.String("spawnPointName", spawnPointName.GetBuffer(), kPointNameCapacity);
    io.String("dropOffPointName", dropOffPointName.GetBuffer(), kPointNameCapacity);
    io.Field("dropOffUnitDefId", dropOffUnitDefId);
    io.Field("friendlyDropOffActiveOverlay", friendlyDropOffActiveOverlay);
    io.Field("enemyDropOffActiveOverlay", enemyDropOffActiveOverlay);
    io.Field("dropOffInactiveOverlay", dropOffInactiveOverlay);
    io.Field("trollOverlay", trollOverlay);
    io.Field("treasureOverlay", treasureOverlay);
    io.Field("friendlyTreasureBearerOverlay", friendlyTreasureBearerOverlay);
    io.Field("enemyTreasureBearerOverlay", enemyTreasureBearerOverlay);
    io.Field("trollSummaryIcon", trollSummaryIcon);
    io.Field("treasureSummaryIcon", treasureSummaryIcon);
    io.Field("friendlyTreasureBearerSummaryIcon", friendlyTreasureBearerSummaryIcon);
    io.Field("enemyTreasureBearerSummaryIcon", enemyTreasureBearerSummaryIcon);
    io.Vector2("treasureSpawnOffsetPosition", treasureSpawnOffsetPosition);
    io.Float("treasureSpawnOffsetAngle", treasureSpawnOffsetAngle);
    io.Field("treasureItem", treasureItem);
    io.Field("treasureUnit", treasureUnit);
    io.Field("killerTeamOnTrollDeathAbility", killerTeamOnTrollDeathAbility);
    io.Bool("showObjectiveSummaryHealthAsPercentage", showObjectiveSummaryHealthAsPercentage);
    io.Object("trollSpawnedAlert", trollSpawnedAlert);
    io.Object("treasureItemDroppedAlert", treasureItemDroppedAlert);
    io.Object("treasureItemPickedUpAlert", treasureItemPickedUpAlert);
}

void TrollBridgeTreasureQuestDef::Validate(const EntityDef* requestingDef) const
{
    // The requesting definition is passed along so that a failure can be traced to it.
    // treasureItem and treasureUnit are not resolved here.
    spawnUnitDefId.ResolveOrFailForDef(requestingDef);
    dropOffUnitDefId.ResolveOrFailForDef(requestingDef);
    killerTeamOnTrollDeathAbility.ResolveOrFailForDef(requestingDef);
}
