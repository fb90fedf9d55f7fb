#include "Game/Entity/Quest/KillLaneTowersQuestDef.h"

#include "Core/Utility/Output.h"

namespace
{
using TowerLabelKey = FixedString<64>;

TowerLabelKey TowerLabelsKey(int32_t teamIndex, int32_t laneIndex)
{
    TowerLabelKey key;
    key.Format("team%d-Lane%d-OrderedTowerLabels", teamIndex, laneIndex);
    return key;
}
} // namespace

void KillLaneTowersQuestDef::Read(Archive& archive)
{
    archive.ReadField("attackDefendTowersInstruction", attackDefendTowersInstruction);
    archive.ReadField("woodImpsSiegeKitInstruction", woodImpsSiegeKitInstruction);
    for (int32_t team = 0; team < kTeamCount; ++team)
        for (int32_t lane = 0; lane < kLaneCount; ++lane)
            archive.ReadObject(TowerLabelsKey(team, lane).GetBuffer(), orderedTowerLabels[team * kLaneCount + lane]);
    archive.ReadField("friendlyLowestHealthMiniMapOverlay", friendlyLowestHealthMiniMapOverlay);
    archive.ReadField("enemyLowestHealthMiniMapOverlay", enemyLowestHealthMiniMapOverlay);
    archive.ReadPoint("miniMapOverlaySize", miniMapOverlaySize);
    archive.ReadField("towerPassiveDefenseBonusAbilityDefId", towerPassiveDefenseBonusAbilityDefId);
    archive.ReadField("lowestTowerRewardTriggerAbilityDefId", lowestTowerRewardTriggerAbilityDefId);
    archive.ReadField("nearLowestTowerRewardAbilityDefId", nearLowestTowerRewardAbilityDefId);
    archive.ReadField("advancedSiegeUnitDefId", advancedSiegeUnitDefId);
    archive.ReadField("advancedSiegeKitItemDefId", advancedSiegeKitItemDefId);
    archive.ReadField("advancedSiegeKitUnitDefId", advancedSiegeKitUnitDefId);
    archive.ReadField("woodImpCreepCampSpawnerOverlay", woodImpCreepCampSpawnerOverlay);
    ReadFixedVector(archive, "woodImpCreepCampSpawnerLabelCount", "label", woodImpCreepCampSpawnerLabels);
    ReadFixedVector(archive, "woodImpDropOffDefCount", "woodImpDropOffDef", woodImpDropOffDefs);
    archive.ReadField("perPlayerValueIcon", perPlayerValueIcon);
    archive.ReadObject("otherHeroMainViewOverlay", otherHeroMainViewOverlay);
    archive.ReadObject("activeHeroMainViewOverlay", activeHeroMainViewOverlay);
    archive.ReadField("rewardItemDefId", rewardItemDefId);
    archive.ReadBool("showObjectiveSummaryHealthAsPercentage", showObjectiveSummaryHealthAsPercentage);
    archive.ReadField("teamSummaryValueFormat", teamSummaryValueFormat);
}

void KillLaneTowersQuestDef::Write(Archive& archive)
{
    archive.WriteField("attackDefendTowersInstruction", attackDefendTowersInstruction);
    archive.WriteField("woodImpsSiegeKitInstruction", woodImpsSiegeKitInstruction);
    for (int32_t team = 0; team < kTeamCount; ++team)
        for (int32_t lane = 0; lane < kLaneCount; ++lane)
            archive.WriteObject(TowerLabelsKey(team, lane).GetBuffer(), orderedTowerLabels[team * kLaneCount + lane]);
    archive.WriteField("friendlyLowestHealthMiniMapOverlay", friendlyLowestHealthMiniMapOverlay);
    archive.WriteField("enemyLowestHealthMiniMapOverlay", enemyLowestHealthMiniMapOverlay);
    archive.WritePoint("miniMapOverlaySize", miniMapOverlaySize);
    archive.WriteField("towerPassiveDefenseBonusAbilityDefId", towerPassiveDefenseBonusAbilityDefId);
    archive.WriteField("lowestTowerRewardTriggerAbilityDefId", lowestTowerRewardTriggerAbilityDefId);
    archive.WriteField("nearLowestTowerRewardAbilityDefId", nearLowestTowerRewardAbilityDefId);
    archive.WriteField("advancedSiegeUnitDefId", advancedSiegeUnitDefId);
    archive.WriteField("advancedSiegeKitItemDefId", advancedSiegeKitItemDefId);
    archive.WriteField("advancedSiegeKitUnitDefId", advancedSiegeKitUnitDefId);
    archive.WriteField("woodImpCreepCampSpawnerOverlay", woodImpCreepCampSpawnerOverlay);
    WriteFixedVector(archive, "woodImpCreepCampSpawnerLabelCount", "label", woodImpCreepCampSpawnerLabels);
    WriteFixedVector(archive, "woodImpDropOffDefCount", "woodImpDropOffDef", woodImpDropOffDefs);
    archive.WriteField("perPlayerValueIcon", perPlayerValueIcon);
    archive.WriteObject("otherHeroMainViewOverlay", otherHeroMainViewOverlay);
    archive.WriteObject("activeHeroMainViewOverlay", activeHeroMainViewOverlay);
    archive.WriteField("rewardItemDefId", rewardItemDefId);
    archive.WriteBool("showObjectiveSummaryHealthAsPercentage", showObjectiveSummaryHealthAsPercentage);
    archive.WriteField("teamSummaryValueFormat", teamSummaryValueFormat);
}

void KillLaneTowersQuestDef::Validate(const EntityDef* requestingDef) const
{
    towerPassiveDefenseBonusAbilityDefId.ResolveOrFailForDef(requestingDef);
    lowestTowerRewardTriggerAbilityDefId.ResolveOrFailForDef(requestingDef);
    nearLowestTowerRewardAbilityDefId.ResolveOrFailForDef(requestingDef);
    advancedSiegeUnitDefId.ResolveOrFailForDef(requestingDef);
    advancedSiegeKitItemDefId.ResolveOrFailForDef(requestingDef);
    rewardItemDefId.ResolveOrFailForDef(requestingDef);
}

const OrderedTowerLabels* KillLaneTowersQuestDef::TowerLabels(int32_t teamIndex, int32_t laneIndex) const
{
    if (!ASSERT_AS(teamIndex == 0 || teamIndex == 1, "teamIndex == 0 || teamIndex == 1") ||
        !ASSERT_AS(laneIndex >= 0 && laneIndex < kLaneCount, "laneIndex >= 0 && laneIndex < 3"))
        return nullptr;
    return &orderedTowerLabels[teamIndex * kLaneCount + laneIndex];
}
