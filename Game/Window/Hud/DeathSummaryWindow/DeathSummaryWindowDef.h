// The death summary's definition "Hud-DeathSummary": the keys of a modal dialog, then
// "minDialogFrameSize" (the frame with no rows), "attackSummaryVerticalStride" (height added per
// row), the rows' panel ("damageSummaryPanel"), the overview label ("damageTakenOverviewLabel",
// whose "text" is the format of the overview line) and the rows' shared look
// ("playerAttackSummarySharedDef"). The dialog and its windows own their definitions; this names them.
#pragma once

#include "Core/Math/Size.h"
#include "Core/Window/WindowDef.h"
#include "Game/Window/Hud/DeathSummaryWindow/PlayerAttackSummarySharedDef.h"

class ScreenLabelDef;
class ScreenModalDialogDef;
class ScreenPanelDef;

class DeathSummaryWindowDef : public WindowDef
{
public:
    static constexpr const char* kSetName = "Hud-DeathSummary";
    // Pixels per row; a stride outside its negative and positive is refused where it is read.
    static constexpr float kMaxVerticalStride = 4096.0f;

    DeathSummaryWindowDef(ScreenModalDialogDef& dialog, ScreenPanelDef& damageSummaryPanel,
                          ScreenLabelDef& damageTakenOverviewLabel);

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    ScreenModalDialogDef& dialog;
    Size minDialogFrameSize;
    float attackSummaryVerticalStride = 0.0f;
    ScreenPanelDef& damageSummaryPanel;
    ScreenLabelDef& damageTakenOverviewLabel;
    PlayerAttackSummarySharedDef playerAttackSummarySharedDef;

private:
    template <typename Io>
    void Visit(Io& io);
};
