/*
 * Moves the lane tower quest's settings to and from an archive and hands out the tower labels of a
 * team and lane. Reading and writing share one Visit, so a field added there serves both. The
 * labels lie in one flat array, ordered by team and then by lane, and Visit and TowerLabels must
 * compute the same index into it.
 */
#include "Game/Entity/Quest/KillLaneTowersQuestDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"

namespace
{
using TowerLabelKey = FixedString<64>;

// Builds the archive key of one label list: team 1 and lane 2 give
// "team1-Lane2-OrderedTowerLabels", 30 characters, well within the 64 of the key type.
TowerLabelKey TowerLabelsKey(int32_t teamIndex, int32_t laneIndex)
{
    TowerLabelKey key;
    key.Format("team%d-Lane%d-OrderedTowerLabels", teamIndex, laneIndex);
    return key;
}
} // namespace

DEFINE_READ_WRITE_THROUGH_VISIT(KillLaneTowersQuestDef)

template <typename Io>
void KillLaneTowersQuestDef::Visit(Io& io)
{
    io.Field("attackDefendTowersInstruction", attackDefendTowersInstruction);
    io.Field("woodImpsSiegeKitInstruction", woodImpsSiegeKitInstruction);
    // Each key is a temporary that lives until its io.Object call ends, so the buffer pointer must
    // not be kept beyond that call.
    for (int32_t team = 0; team < kTeamCount; ++team)
        for (int32_t lane = 0; lane < kLaneCount; ++lane)
            io.Object(TowerLabelsKey(team, lane).GetBuffer(), orderedTowerLabels[team * kLaneCount + lane]);
    io.Field("friendlyLowestHealthMiniMapOverlay", friendlyLowestHealthMiniMapOverlay);
    io.Field("enemyLowestHealthMiniMapOverlay", enemyLowestHealthMiniMapOverlay);
    io.Point("miniMapOverlaySize", miniMapOverlaySize);
    io.Field("towerPassiveDefenseBonusAbilityDefId", towerPassiveDefenseBonusAbilityDefId);
    io.Field("lowestTowerRewardTriggerAbilityDefId", lowestTowerRewardTriggerAbilityDefId);
    io.Field("nearLowestTowerRewardAbilityDefId", nearLowestTowerRewardAbilityDefId);
    io.Field("advancedSiegeUnitDefId", advancedSiegeUnitDefId);
    io.Field("advancedSiegeKitItemDefId", advancedSiegeKitItemDefId);
    io.Field("advancedSiegeKitUnitDefId", advancedSiegeKitUnitDefId);
    io.Field("woodImpCreepCampSpawnerOverlay", woodImpCreepCampSpawnerOverlay);
    io.List("woodImpCreepCampSpawnerLabelCount", "label", woodImpCreepCampSpawnerLabels);
    io.List("woodImpDropOffDefCount", "woodImpDropOffDef", woodImpDropOffDefs);
    io.Field("perPlayerValueIcon", perPlayerValueIcon);
    io.Object("otherHeroMainViewOverlay", otherHeroMainViewOverlay);
    io.Object("activeHeroMainViewOverlay", activeHeroMainViewOverlay);
    io.Field("rewardItemDefId", rewardItemDefId);
    io.Bool("showObjectiveSummaryHealthAsPercentage", showObjectiveSummaryHealthAsPercentage);
    io.Field("teamSummaryValueFormat", teamSummaryValueFormat);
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

// Reports a team or lane out of range and returns null, so callers have to test the result.
// Otherwise the pointer leads into this definition and is valid only as long as it: team 1 and
// lane 2 give entry 1 * 3 + 2 = 5, the last one.
const OrderedTowerLabels* KillLaneTowersQuestDef::TowerLabels(int32_t teamIndex, int32_t laneIndex) const
{
    if (!ASSERT_AS(teamIndex == 0 || teamIndex == 1, "teamIndex == 0 || teamIndex == 1") ||
        !ASSERT_AS(laneIndex >= 0 && laneIndex < kLaneCount, "laneIndex >= 0 && laneIndex < 3"))
        return nullptr;
    return &orderedTowerLabels[teamIndex * kLaneCount + laneIndex];
}
