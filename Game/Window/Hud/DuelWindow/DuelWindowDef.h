// The duel window's definition: the panel's keys, the score panels' shared look
// ("scorePanelSharedDef"), then exactly three score panels' definitions ("scorePanelCount" 3 and
// three "scorePanel" items, which the panels own and this names). Another count is reported and
// leaves the panels' definitions as they were.
#pragma once

#include "Core/Type/FixedArray.h"
#include "Game/Window/Hud/DuelWindow/DuelScoreSharedDef.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

#include <cstdint>

class DuelWindowDef : public ScreenPanelDef
{
public:
    static constexpr int32_t kScorePanelCount = 3;
    using ScorePanelDefs = FixedArray<ScreenPanelDef*, kScorePanelCount>;

    // scorePanels: the panels' own definitions, each outliving this.
    explicit DuelWindowDef(const ScorePanelDefs& scorePanels);

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    DuelScoreSharedDef scorePanelSharedDef;

private:
    ScorePanelDefs scorePanels;
};
