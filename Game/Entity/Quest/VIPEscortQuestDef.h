// The VIP escort quest's record in a quest definition: per side the point where its VIP waits and
// the point group of its checkpoints, the units, items and abilities of pick-up, checkpoints and
// rewards, the instruction texts, icons and major alerts.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/String/FixedString.h"
#include "Core/String/StringId.h"
#include "Core/Type/FixedArray.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Quest/QuestSummaryData.h"
#include "Game/Window/Hud/MajorAlertsWindow/MajorAlertDef.h"

#include <cstdint>

class EntityDef;

class VIPEscortQuestDef : public Archivable
{
public:
    static constexpr int32_t kTeamCount = 2;
    static constexpr int32_t kPointNameCapacity = 256;
    using PointName = FixedString<kPointNameCapacity>;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Every ability, item and the pick-up unit must name definitions; the checkpoint unit is
    // looked up when it is placed.
    void Validate(const EntityDef* requestingDef) const;

    StringId becomeVIPInstruction;
    StringId escortVIPInstruction;
    StringId killEnemyVIPInstruction;
    EntityDefId checkpointUnitDefId;
    // Per side, the point group of its checkpoints in chain order.
    FixedArray<PointName, kTeamCount> checkpointGroupName;
    // Per side, the point where its VIP waits.
    FixedArray<PointName, kTeamCount> vipPickupPointName;
    BrushId pickupObjectiveSummaryIcon;
    BrushId vipObjectiveSummaryIcon;
    // The pip layout and looks of the status panel.
    QuestSummaryData questSummaryData;
    EntityDefId checkpointCompletedRewardAbility;
    EntityDefId rewardItemForVIP;
    EntityDefId rewardItemForNonVIP;
    EntityDefId activeCheckpointAbility;
    EntityDefId inactiveCheckpointAbility;
    EntityDefId activeFinalCheckpointAbility;
    EntityDefId pickUpPointAbility;
    EntityDefId vipPickupUnit;
    EntityDefId vipPickupItem;
    MajorAlertDef activePlayerPickUpFinishedAlert;
    MajorAlertDef friendlyPlayerPickUpFinishedAlert;
    MajorAlertDef activePlayerCheckpointCompleteAlert;
    MajorAlertDef enemyPlayerCheckpointCompleteAlert;
    MajorAlertDef activePlayerQuestCompleteAlert;
    MajorAlertDef otherPlayerQuestCompleteAlert;

private:
    template <typename Io>
    void Visit(Io& io);
};
