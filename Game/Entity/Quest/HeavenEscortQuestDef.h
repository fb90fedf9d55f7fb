// The heaven escort quest's record in a quest definition: each side's escorts, the escort unit and
// the beacon that heroes carry, the abilities of destination, disabling, arrival and reward, the
// trigger labels the data raises, distances, the completions that win, and the HUD's texts,
// overlays and brushes.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Vector2.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/String/FixedString.h"
#include "Core/String/StringId.h"
#include "Core/Type/FixedArray.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Quest/HeavenEscortTeamDef.h"
#include "Game/Entity/Quest/QuestSummaryData.h"

#include <cstdint>

class EntityDef;

class HeavenEscortQuestDef : public Archivable
{
public:
    static constexpr int32_t kTeamCount = 2;
    static constexpr int32_t kLabelCapacity = 256;
    using Label = FixedString<kLabelCapacity>;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The abilities, the escort unit and the beacon must name definitions.
    void Validate(const EntityDef* requestingDef) const;

    StringId pickUpEscortBeaconInstruction;
    StringId dropOffEscortUnitInstruction;
    StringId contestEnemyDropOffPositionInstruction;
    FixedArray<HeavenEscortTeamDef, kTeamCount> teamDef;
    EntityDefId destinationEffectAbilityDefId;
    EntityDefId escortUnitDefId;
    EntityDefId escortUnitDestinationReachedAbilityDefId;
    EntityDefId nonFollowDisableAbilityDefId;
    EntityDefId escortBeaconUnitDefId;
    // In the spawn point's frame: x, then z.
    Vector2 escortUnitSpawnOffset;
    EntityDefId disabledBuffDefId;
    Label escortDisabledByDamageTriggerLabel;
    Label escortCompletedTriggerLabel;
    WindowLayout disabledBarOverlayLayout;
    WindowLayout destinationProgressOverlayLayout;
    BrushId disabledProgressUnderlayBrush;
    BrushId disabledProgressBarBrush;
    int32_t completedEscortsNeeded = 0;
    float escortDestinationDistanceTolerance = 0.0f;
    float maxDistanceToBeaconCarrierWhileUsingDestinationAbility = 0.0f;
    // The pip layout and looks of the status panel.
    QuestSummaryData questSummaryData;
    EntityDefId completedEscortRewardAbilityDefId;
    StringId questFinishedRewardDesc;

private:
    template <typename Io>
    void Visit(Io& io);
};
