// One way of winning a duel: killing enough enemy units of a trait, or one labelled enemy unit;
// with how the score window shows it and the warning alert that goes out as it comes near.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Render/Brush/BrushId.h"
#include "Core/String/FixedString.h"
#include "Core/String/StringId.h"
#include "Game/Entity/Unit/UnitTrait.h"
#include "Game/Window/Hud/HudEnums.h"
#include "Game/Window/Hud/MajorAlertsWindow/MajorAlertDef.h"
#include "Game/World/Script/WorldScriptEnums.h"
#include "Game/World/WorldEnums.h"

#include <cstdint>

class WorldScriptKillLimitDef : public Archivable
{
public:
    static constexpr int32_t kLabelCapacity = 256;
    using Label = FixedString<kLabelCapacity>;

    // "icon", "infoCardTitle", "infoCardDescription", "infoCardDescriptionIncludesThreshold",
    // "killFilterType"; then only the keys of that filter: "filterScriptLabel" and
    // "warningHitPointPercentThreshold", or "filterUnitTrait", "killThreshold" and
    // "warningKillCountThreshold"; then "gameOverType", "scoreWindowRenderType", "warningAlertDef".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    BrushId icon;
    StringId infoCardTitle;
    StringId infoCardDescription;
    // The description takes the threshold as its parameter.
    bool infoCardDescriptionIncludesThreshold = false;
    WorldScriptKillLimitFilterType killFilterType = WorldScriptKillLimitFilterType::Invalid;
    // ScriptLabel: the enemy unit to kill, and the hit-point fraction (0 to 1) at or below which
    // its side is warned.
    Label filterScriptLabel;
    float warningHitPointPercentThreshold = 0.0f;
    // UnitTraits: the trait an enemy unit must have to count, the kills that reach the limit and
    // those from which the own side is warned.
    UnitTrait filterUnitTrait = UnitTrait::Invalid;
    int32_t killThreshold = 0;
    int32_t warningKillCountThreshold = 0;
    WorldGameOverType gameOverType = WorldGameOverType::Invalid;
    DuelScoreRenderType scoreWindowRenderType = DuelScoreRenderType::Invalid;
    MajorAlertDef warningAlertDef;

private:
    template <typename Io>
    void Visit(Io& io);
};
