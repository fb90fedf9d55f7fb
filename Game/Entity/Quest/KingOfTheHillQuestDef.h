// The king of the hill quest's record in a quest definition: the hill point and its radius, the
// guardian placed on it and the watchers placed around it, how fast a side holding the hill alone
// scores by its lead and the score that wins, what a hero on the hill earns for its player, the
// reward item and the brushes of the HUD.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/String/FixedString.h"
#include "Core/String/StringId.h"
#include "Core/Type/FixedArray.h"
#include "Core/Window/WindowLayout.h"
#include "Game/Entity/EntityDefId.h"

#include <cstdint>

class KingOfTheHillQuestDef : public Archivable
{
public:
    static constexpr int32_t kNameCapacity = 256;
    // A side has at most five players, so a lead is 1 to 5.
    static constexpr int32_t kRateCount = 5;
    using Name = FixedString<kNameCapacity>;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    StringId stayOnHillInstruction;
    BrushId assaultOverlay;
    BrushId defendOverlay;
    Name hillPointName;
    EntityDefId valkrynDefId;
    Name stoneEyeSpawnPointGroupName;
    EntityDefId stoneEyeDefId;
    float hillRadius = 0.0f;
    WindowLayout heroOverlayIconLayout;
    BrushId isOnHillIcon;
    // Points per second for a lead of 1 to 5 heroes on a hill held alone.
    FixedArray<float, kRateCount> perPlayerDifferencePointRate;
    float pointThreshold = 0.0f;
    // Per second on the hill, paid out once the earned amount reaches its threshold.
    float playerGoldRate = 0.0f;
    float playerGoldThreshold = 0.0f;
    float playerExperienceRate = 0.0f;
    float playerExperienceThreshold = 0.0f;
    EntityDefId rewardItemDefId;

private:
    template <typename Io>
    void Visit(Io& io);
};
