// The necromancer quest's record in a quest definition: the point group of each map area, the
// capture point placed in each, the ability every capture earns its side, the energy a side's lead
// in points earns per second and the energy that wins, the winners' reward item and the texts and
// alert of the HUD.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Point.h"
#include "Core/Render/Color.h"
#include "Core/String/FixedString.h"
#include "Core/String/StringId.h"
#include "Core/Type/EnumIndexedArray.h"
#include "Core/Type/FixedArray.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Quest/NecromancerSpawnArea.h"
#include "Game/Window/Hud/MajorAlertsWindow/MajorAlertDef.h"

#include <cstdint>

class NecromancerQuestDef : public Archivable
{
public:
    static constexpr int32_t kGroupNameCapacity = 256;
    // A lead of 1 to 5 points.
    static constexpr int32_t kMaxLead = 5;
    using GroupName = FixedString<kGroupNameCapacity>;
    using SpawnGroupNames = EnumIndexedArray<NecromancerSpawnArea, GroupName, kNecromancerSpawnAreaCount>;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    StringId capturePointsInstruction;
    SpawnGroupNames spawnPointGroupNames;
    EntityDefId capturePointDef;
    EntityDefId pointCapturedRewardAbility;
    Point energyBarOffset;
    Point energyUnderlaySize;
    Color energyUnderlayColor{1.0f, 1.0f, 1.0f, 1.0f};
    // Energy per second for a lead of index + 1 points.
    FixedArray<float, kMaxLead> energyTransferRate;
    float thresholdEnergy = 0.0f;
    EntityDefId rewardItem;
    // Takes the energy as its one parameter.
    StringId teamSummaryValueFormat;
    MajorAlertDef enemyCapturedFriendlyPointAlert;

private:
    template <typename Io>
    void Visit(Io& io);
};
