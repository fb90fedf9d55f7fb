// The raise gryphon quest's record in a quest definition: the critter kinds, each side's drop-off
// point and landing point, the young and the grown gryphon with the ability and buff that size
// them, what a delivered food pays, the thresholds of growth, victory and participation, the
// reward gryphon, the food in both of its forms, the vision ability heroes get and the HUD's
// texts, overlays and brushes.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/String/FixedString.h"
#include "Core/String/StringId.h"
#include "Core/Type/FixedArray.h"
#include "Core/Type/FixedVector.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Quest/QuestHeroOverlayLayout.h"
#include "Game/Entity/Quest/RaiseGryphonCritterDef.h"

#include <cstdint>

class EntityDef;

class RaiseGryphonQuestDef : public Archivable
{
public:
    static constexpr int32_t kMaxCritterDefCount = 2;
    static constexpr int32_t kTeamCount = 2;
    static constexpr int32_t kPointNameCapacity = 256;
    using PointName = FixedString<kPointNameCapacity>;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Every critter kind must name its unit and have usable counts; the gryphons, their ability
    // and buff, the reward, the food and the vision ability must name definitions. The requester
    // is reported with any that fails.
    void Validate(const EntityDef* requestingDef) const;

    StringId killCrittersInstruction;
    StringId returnFoodInstruction;
    StringId killEnemyHeroesInstruction;
    FixedVector<RaiseGryphonCritterDef, kMaxCritterDefCount> critterDef;
    // Per side, the world point of its gryphon.
    FixedArray<PointName, kTeamCount> dropOffPointName;
    EntityDefId initialDropOffGryphonDefId;
    EntityDefId finalDropOffGryphonDefId;
    BrushId friendlyDropOffGryphonOverlay;
    BrushId enemyDropOffGryphonOverlay;
    EntityDefId dropOffGryphonResizeAbilityDefId;
    EntityDefId dropOffGryphonResizeBuffDefId;
    float goldPerFoodDropOff = 0.0f;
    float experiencePerFoodDropOff = 0.0f;
    // Which of the resize buff's float values holds the gryphon's size.
    int32_t dropOffGryphonResizeBuffFloatValueIndex = 0;
    // The size of a gryphon fed nothing; a fed one grows towards 1 at the completion threshold.
    float minGryphonSizeScalar = 0.0f;
    int32_t transitionThresholdFood = 0;
    int32_t completionThresholdFood = 0;
    int32_t participantThresholdFood = 0;
    EntityDefId rewardGryphonEntityDefId;
    BrushId perPlayerValueIcon;
    QuestHeroOverlayLayout otherHeroMainViewOverlay;
    QuestHeroOverlayLayout activeHeroMainViewOverlay;
    EntityDefId gryphonFoodUnit;
    EntityDefId gryphonFoodItem;
    EntityDefId damageCritterVisionAbilityDefId;
    // Per side, where the reward gryphon lands.
    FixedArray<PointName, kTeamCount> landingPointName;
    StringId teamSummaryValueFormat;
    StringId questFinishedRewardDesc;

private:
    template <typename Io>
    void Visit(Io& io);
};
