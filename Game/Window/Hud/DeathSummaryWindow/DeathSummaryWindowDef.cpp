/*
 * Reads and writes the death summary's definition through one Visit, so both directions share the
 * same keys in the same order. The dialog, panel and label definitions are references to objects
 * owned elsewhere and are filled in place, so they must outlive this one.
 */
#include "Game/Window/Hud/DeathSummaryWindow/DeathSummaryWindowDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Window/Screen/ScreenLabelDef.h"
#include "Game/Window/Screen/ScreenModalDialogDef.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

DEFINE_READ_WRITE_THROUGH_VISIT(DeathSummaryWindowDef)

DeathSummaryWindowDef::DeathSummaryWindowDef(ScreenModalDialogDef& dialog_, ScreenPanelDef& damageSummaryPanel_,
                                             ScreenLabelDef& damageTakenOverviewLabel_)
    : dialog(dialog_)
    , damageSummaryPanel(damageSummaryPanel_)
    , damageTakenOverviewLabel(damageTakenOverviewLabel_)
{
}

template <typename Io>
void DeathSummaryWindowDef::Visit(Io& io)
{
    // The dialog's keys are visited directly, not as a named object, so they sit beside this
    // definition's own.
    dialog.Visit(io);
    io.Size("minDialogFrameSize", minDialogFrameSize);
    // Finite and bounded, so that eight rows still give a frame height that fits a whole number.
    io.Float("attackSummaryVerticalStride", attackSummaryVerticalStride, -kMaxVerticalStride, kMaxVerticalStride);
    io.Object("damageSummaryPanel", damageSummaryPanel);
    io.Object("damageTakenOverviewLabel", damageTakenOverviewLabel);
    io.Object("playerAttackSummarySharedDef", playerAttackSummarySharedDef);
}
