#include "Game/Entity/Quest/RaiseGryphonQuestDef.h"

#include "Core/Utility/Output.h"

void RaiseGryphonQuestDef::Read(Archive& archive)
{
    archive.ReadField("killCrittersInstruction", killCrittersInstruction);
    archive.ReadField("returnFoodInstruction", returnFoodInstruction);
    archive.ReadField("killEnemyHeroesInstruction", killEnemyHeroesInstruction);
    ReadFixedVector(archive, "critterDefCount", "critterDef", critterDef);
    ReadFixedArray(archive, "dropOffPointNameCount", "dropOffPointName", dropOffPointName);
    archive.ReadField("initialDropOffGryphonDefId", initialDropOffGryphonDefId);
    archive.ReadField("finalDropOffGryphonDefId", finalDropOffGryphonDefId);
    archive.ReadField("friendlyDropOffGryphonOverlay", friendlyDropOffGryphonOverlay);
    archive.ReadField("enemyDropOffGryphonOverlay", enemyDropOffGryphonOverlay);
    archive.ReadField("dropOffGryphonResizeAbilityDefId", dropOffGryphonResizeAbilityDefId);
    archive.ReadField("dropOffGryphonResizeBuffDefId", dropOffGryphonResizeBuffDefId);
    archive.ReadFloat("goldPerFoodDropOff", goldPerFoodDropOff);
    archive.ReadFloat("experiencePerFoodDropOff", experiencePerFoodDropOff);
    archive.ReadInt("dropOffGryphonResizeBuffFloatValueIndex", dropOffGryphonResizeBuffFloatValueIndex);
    archive.ReadFloat("minGryphonSizeScalar", minGryphonSizeScalar);
    archive.ReadInt("transitionThresholdFood", transitionThresholdFood);
    archive.ReadInt("completionThresholdFood", completionThresholdFood);
    archive.ReadInt("participantThresholdFood", participantThresholdFood);
    archive.ReadField("rewardGryphonEntityDefId", rewardGryphonEntityDefId);
    archive.ReadField("perPlayerValueIcon", perPlayerValueIcon);
    archive.ReadObject("otherHeroMainViewOverlay", otherHeroMainViewOverlay);
    archive.ReadObject("activeHeroMainViewOverlay", activeHeroMainViewOverlay);
    archive.ReadField("gryphonFoodUnit", gryphonFoodUnit);
    archive.ReadField("gryphonFoodItem", gryphonFoodItem);
    archive.ReadField("damageCritterVisionAbilityDefId", damageCritterVisionAbilityDefId);
    ReadFixedArray(archive, "landingPointNamesCount", "landingPointName", landingPointName);
    archive.ReadField("teamSummaryValueFormat", teamSummaryValueFormat);
    archive.ReadField("questFinishedRewardDesc", questFinishedRewardDesc);
}

void RaiseGryphonQuestDef::Write(Archive& archive)
{
    archive.WriteField("killCrittersInstruction", killCrittersInstruction);
    archive.WriteField("returnFoodInstruction", returnFoodInstruction);
    archive.WriteField("killEnemyHeroesInstruction", killEnemyHeroesInstruction);
    WriteFixedVector(archive, "critterDefCount", "critterDef", critterDef);
    WriteFixedArray(archive, "dropOffPointNameCount", "dropOffPointName", dropOffPointName);
    archive.WriteField("initialDropOffGryphonDefId", initialDropOffGryphonDefId);
    archive.WriteField("finalDropOffGryphonDefId", finalDropOffGryphonDefId);
    archive.WriteField("friendlyDropOffGryphonOverlay", friendlyDropOffGryphonOverlay);
    archive.WriteField("enemyDropOffGryphonOverlay", enemyDropOffGryphonOverlay);
    archive.WriteField("dropOffGryphonResizeAbilityDefId", dropOffGryphonResizeAbilityDefId);
    archive.WriteField("dropOffGryphonResizeBuffDefId", dropOffGryphonResizeBuffDefId);
    archive.WriteFloat("goldPerFoodDropOff", goldPerFoodDropOff);
    archive.WriteFloat("experiencePerFoodDropOff", experiencePerFoodDropOff);
    archive.WriteInt("dropOffGryphonResizeBuffFloatValueIndex", dropOffGryphonResizeBuffFloatValueIndex);
    archive.WriteFloat("minGryphonSizeScalar", minGryphonSizeScalar);
    archive.WriteInt("transitionThresholdFood", transitionThresholdFood);
    archive.WriteInt("completionThresholdFood", completionThresholdFood);
    archive.WriteInt("participantThresholdFood", participantThresholdFood);
    archive.WriteField("rewardGryphonEntityDefId", rewardGryphonEntityDefId);
    archive.WriteField("perPlayerValueIcon", perPlayerValueIcon);
    archive.WriteObject("otherHeroMainViewOverlay", otherHeroMainViewOverlay);
    archive.WriteObject("activeHeroMainViewOverlay", activeHeroMainViewOverlay);
    archive.WriteField("gryphonFoodUnit", gryphonFoodUnit);
    archive.WriteField("gryphonFoodItem", gryphonFoodItem);
    archive.WriteField("damageCritterVisionAbilityDefId", damageCritterVisionAbilityDefId);
    WriteFixedArray(archive, "landingPointNamesCount", "landingPointName", landingPointName);
    archive.WriteField("teamSummaryValueFormat", teamSummaryValueFormat);
    archive.WriteField("questFinishedRewardDesc", questFinishedRewardDesc);
}

void RaiseGryphonQuestDef::Validate(const EntityDef* requestingDef) const
{
    for (int32_t i = 0; i < critterDef.Count(); ++i)
    {
        const RaiseGryphonCritterDef& critter = critterDef[i];
        critter.unitDefId.ResolveOrFailForDef(requestingDef);
        ASSERT_AS(critter.maxAliveCount > 0, "maxAliveCount > 0");
        ASSERT_AS(critter.initialSpawnCount > 0 && critter.initialSpawnCount <= critter.maxAliveCount,
                  "initialSpawnCount > 0 && initialSpawnCount <= maxAliveCount");
        ASSERT_AS(critter.timeBetweenSpawns >= 0.0f, "timeBetweenSpawns >= 0.f");
        ASSERT_AS(critter.foodValue > 0, "foodValue > 0");
    }
    for (const EntityDefId* id : {&initialDropOffGryphonDefId, &finalDropOffGryphonDefId, &rewardGryphonEntityDefId,
                                  &dropOffGryphonResizeAbilityDefId, &dropOffGryphonResizeBuffDefId, &gryphonFoodUnit,
                                  &gryphonFoodItem, &damageCritterVisionAbilityDefId})
        id->ResolveOrFailForDef(requestingDef);
}
