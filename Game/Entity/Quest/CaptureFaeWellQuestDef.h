// The fae well quest's record in a quest definition: the point group whose points receive a well
// each, the well unit, the abilities a capture casts on the capturer and on the well, the trigger
// label that makes a well neutral again, the captures that win, the winners' reward item and the
// texts of the HUD.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/String/FixedString.h"
#include "Core/String/StringId.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/Quest/QuestSummaryData.h"

#include <cstdint>

class CaptureFaeWellQuestDef : public Archivable
{
public:
    static constexpr int32_t kNameCapacity = 256;
    using Name = FixedString<kNameCapacity>;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    StringId capturePointsInstruction;
    Name spawnPointGroupName;
    EntityDefId capturePointDefId;
    EntityDefId pointCapturedRewardAbilityDefId;
    EntityDefId pointCapturedDisablePointAbilityDefId;
    Name pointResetLabel;
    // A side whose captures reach it wins; 0 or less: captures never win.
    int32_t victoryCaptureCount = 0;
    EntityDefId rewardItemDefId;
    // Takes the side's captures as its one parameter.
    StringId teamSummaryValueFormat;
    // The pip layout and looks of the status panel.
    QuestSummaryData questSummaryData;

private:
    template <typename Io>
    void Visit(Io& io);
};
