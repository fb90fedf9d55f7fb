// The kill adjacent lane towers quest's record in a quest definition: the labels of each side's
// towers per lane in the order they become the tower the side must not lose, the abilities the
// marked towers receive, the siege kits that wood imps yield and the siege units they make, the
// labels of the wood imps' camps, the reward item and the HUD's texts and brushes.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Point.h"
#include "Core/Render/Brush/BrushAnimationId.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/String/FixedString.h"
#include "Core/String/StringId.h"
#include "Core/Type/FixedArray.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Quest/OrderedTowerLabels.h"
#include "Game/Entity/Quest/QuestHeroOverlayLayout.h"
#include "Game/Entity/Quest/WoodImpDropOffDef.h"

#include <cstdint>

class EntityDef;

class KillLaneTowersQuestDef : public Archivable
{
public:
    static constexpr int32_t kTeamCount = 2;
    static constexpr int32_t kLaneCount = 3;
    static constexpr int32_t kMaxSpawnerLabelCount = 4;
    static constexpr int32_t kMaxDropOffDefCount = 4;
    static constexpr int32_t kLabelCapacity = 256;
    using Label = FixedString<kLabelCapacity>;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The three tower abilities, the siege unit, the siege kit and the reward must name
    // definitions; the requester is reported with any that does not.
    void Validate(const EntityDef* requestingDef) const;

    // The labels of the team's towers in the lane; null, reported, for a team other than 0 or 1
    // or a lane outside 0 to 2.
    const OrderedTowerLabels* TowerLabels(int32_t teamIndex, int32_t laneIndex) const;

    StringId attackDefendTowersInstruction;
    StringId woodImpsSiegeKitInstruction;
    // Team 0's three lanes, then team 1's: "team%d-Lane%d-OrderedTowerLabels".
    FixedArray<OrderedTowerLabels, kTeamCount * kLaneCount> orderedTowerLabels;
    // Brush animations named as brushes.
    BrushAnimationId friendlyLowestHealthMiniMapOverlay;
    BrushAnimationId enemyLowestHealthMiniMapOverlay;
    // Pixels: width, height.
    Point miniMapOverlaySize;
    EntityDefId towerPassiveDefenseBonusAbilityDefId;
    EntityDefId lowestTowerRewardTriggerAbilityDefId;
    EntityDefId nearLowestTowerRewardAbilityDefId;
    EntityDefId advancedSiegeUnitDefId;
    EntityDefId advancedSiegeKitItemDefId;
    EntityDefId advancedSiegeKitUnitDefId;
    BrushId woodImpCreepCampSpawnerOverlay;
    FixedVector<Label, kMaxSpawnerLabelCount> woodImpCreepCampSpawnerLabels;
    FixedVector<WoodImpDropOffDef, kMaxDropOffDefCount> woodImpDropOffDefs;
    BrushId perPlayerValueIcon;
    QuestHeroOverlayLayout otherHeroMainViewOverlay;
    QuestHeroOverlayLayout activeHeroMainViewOverlay;
    EntityDefId rewardItemDefId;
    bool showObjectiveSummaryHealthAsPercentage = false;
    StringId teamSummaryValueFormat;

private:
    template <typename Io>
    void Visit(Io& io);
};
