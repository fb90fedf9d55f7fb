/*
 * Reads and writes the quest definition through one shared Visit, so loading and saving agree on
 * every key and its order, and checks the filled record. Validate looks at the values Visit has
 * put in place, so it is of use only once the record has been read. It tests the critter kinds one
 * by one, then resolves the ids the quest needs, passing on the requesting definition.
 */
#include "Game/Entity/Quest/RaiseGryphonQuestDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"

DEFINE_READ_WRITE_THROUGH_VISIT(RaiseGryphonQuestDef)

template <typename Io>
void RaiseGryphonQuestDef::Visit(Io& io)
{
    // The quoted names are the archive's keys; a member can be renamed freely, but a changed key
    // no longer matches data already written.
    io.Field("killCrittersInstruction", killCrittersInstruction);
    io.Field("returnFoodInstruction", returnFoodInstruction);
    io.Field("killEnemyHeroesInstruction", killEnemyHeroesInstruction);
    // A list, since a quest may have fewer critter kinds than the capacity of 2; the point names
    // below are arrays with one entry per side.
    io.List("critterDefCount", "critterDef", critterDef);
    io.Array("dropOffPointNameCount", "dropOffPointName", dropOffPointName);
    io.Field("initialDropOffGryphonDefId", initialDropOffGryphonDefId);
    io.Field("finalDropOffGryphonDefId", finalDropOffGryphonDefId);
    io.Field("friendlyDropOffGryphonOverlay", friendlyDropOffGryphonOverlay);
    io.Field("enemyDropOffGryphonOverlay", enemyDropOffGryphonOverlay);
    io.Field("dropOffGryphonResizeAbilityDefId", dropOffGryphonResizeAbilityDefId);
    io.Field("dropOffGryphonResizeBuffDefId", dropOffGryphonResizeBuffDefId);
    io.Float("goldPerFoodDropOff", goldPerFoodDropOff);
    io.Float("experiencePerFoodDropOff", experiencePerFoodDropOff);
    io.Int("dropOffGryphonResizeBuffFloatValueIndex", dropOffGryphonResizeBuffFloatValueIndex);
    io.Float("minGryphonSizeScalar", minGryphonSizeScalar);
    io.Int("transitionThresholdFood", transitionThresholdFood);
    io.Int("completionThresholdFood", completionThresholdFood);
    io.Int("participantThresholdFood", participantThresholdFood);
    io.Field("rewardGryphonEntityDefId", rewardGryphonEntityDefId);
    io.Field("perPlayerValueIcon", perPlayerValueIcon);
    io.Object("otherHeroMainViewOverlay", otherHeroMainViewOverlay);
    io.Object("activeHeroMainViewOverlay", activeHeroMainViewOverlay);
    io.Field("gryphonFoodUnit", gryphonFoodUnit);
    io.Field("gryphonFoodItem", gryphonFoodItem);
    io.Field("damageCritterVisionAbilityDefId", damageCritterVisionAbilityDefId);
    // This count key says "Names" where the drop-off key says "Name"; the difference is part of
    // the format.
    io.Array("landingPointNamesCount", "landingPointName", landingPointName);
    io.Field("teamSummaryValueFormat", teamSummaryValueFormat);
    io.Field("questFinishedRewardDesc", questFinishedRewardDesc);
}

void RaiseGryphonQuestDef::Validate(const EntityDef* requestingDef) const
{
    for (int32_t i = 0; i < critterDef.Count(); ++i)
    {
        const RaiseGryphonCritterDef& critter = critterDef[i];
        critter.unitDefId.ResolveOrFailForDef(requestingDef);
        ASSERT_AS(critter.maxAliveCount > 0, "maxAliveCount > 0");
        // With maxAliveCount 5, an initial count of 1 to 5 passes; 0 or 6 is reported.
        ASSERT_AS(critter.initialSpawnCount > 0 && critter.initialSpawnCount <= critter.maxAliveCount,
                  "initialSpawnCount > 0 && initialSpawnCount <= maxAliveCount");
        ASSERT_AS(critter.timeBetweenSpawns >= 0.0f, "timeBetweenSpawns >= 0.f");
        ASSERT_AS(critter.foodValue > 0, "foodValue > 0");
    }
    // Held by pointer so that the members themselves are resolved, not copies of them.
    for (const EntityDefId* id : {&initialDropOffGryphonDefId, &finalDropOffGryphonDefId, &rewardGryphonEntityDefId,
                                  &dropOffGryphonResizeAbilityDefId, &dropOffGryphonResizeBuffDefId, &gryphonFoodUnit,
                                  &gryphonFoodItem, &damageCritterVisionAbilityDefId})
        id->ResolveOrFailForDef(requestingDef);
}
