/*
 * Joins the alert's own settings and the definitions of its windows into one archive record. The
 * window definitions are references handed to the constructor, so a read fills objects that live
 * elsewhere and must outlive this one.
 */
#include "Game/Window/FrontEnd/AccountWarningAlertDialogDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Window/FrontEnd/TimerBarPanelDef.h"
#include "Game/Window/Screen/ScreenButtonDef.h"
#include "Game/Window/Screen/ScreenLabelDef.h"
#include "Game/Window/Screen/ScreenModalDialogDef.h"

DEFINE_READ_WRITE_THROUGH_VISIT(AccountWarningAlertDialogDef)

AccountWarningAlertDialogDef::AccountWarningAlertDialogDef(
    ScreenModalDialogDef& dialog_, ScreenLabelDef& warningReasonLabel_, ScreenLabelDef& warningLevelDescriptionLabel_,
    ScreenButtonDef& openAppealButton_, ScreenButtonDef& closeButton_, TimerBarPanelDef& timerBarPanel_)
    : dialog(dialog_)
    , warningReasonLabel(warningReasonLabel_)
    , warningLevelDescriptionLabel(warningLevelDescriptionLabel_)
    , openAppealButton(openAppealButton_)
    , closeButton(closeButton_)
    , timerBarPanel(timerBarPanel_)
{
}

template <typename Io>
void AccountWarningAlertDialogDef::Visit(Io& io)
{
    // Visited directly and not through io.Object, so the modal dialog's keys sit beside the
    // alert's own and not under a nested name.
    dialog.Visit(io);
    // Finite, so that the remaining fraction is a number; no wait longer than an hour makes sense.
    io.Float("buttonEnableDelay", buttonEnableDelay, -kMaxButtonEnableDelay, kMaxButtonEnableDelay);
    io.Object("warningReasonLabel", warningReasonLabel);
    io.Color("warningLevel0DescriptionColor", warningLevel0DescriptionColor);
    io.Color("warningLevel1DescriptionColor", warningLevel1DescriptionColor);
    io.Object("warningLevelDescriptionLabel", warningLevelDescriptionLabel);
    io.Object("openAppealButton", openAppealButton);
    io.Object("closeButton", closeButton);
    io.Object("timerBarPanel", timerBarPanel);
    io.Object("warningReasonStrings", warningReasonStrings);
    // Unlike the reason strings, which are one nested object, the descriptions are separate keys,
    // one per array index. A larger kLevelCount needs a further line here, or the new level's text
    // is neither read nor written.
    io.Field("warningLevel0Description", warningLevelDescriptions[0]);
    io.Field("warningLevel1Description", warningLevelDescriptions[1]);
    io.Field("warningLevel2Description", warningLevelDescriptions[2]);
}
