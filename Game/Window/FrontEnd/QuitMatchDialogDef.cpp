/*
 * Reads and writes the quit dialog's definition through one key list, so both directions keep the
 * same order. Only the delay is stored here; the other keys go into definitions reached by
 * reference, which must outlive this object.
 */
#include "Game/Window/FrontEnd/QuitMatchDialogDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Window/FrontEnd/TimerBarPanelDef.h"
#include "Game/Window/Screen/ScreenButtonDef.h"
#include "Game/Window/Screen/ScreenLabelDef.h"
#include "Game/Window/Screen/ScreenModalDialogDef.h"
#include "Game/Window/Screen/ScreenPanelDef.h"

DEFINE_READ_WRITE_THROUGH_VISIT(QuitMatchDialogDef)

QuitMatchDialogDef::QuitMatchDialogDef(ScreenModalDialogDef& dialog_, ScreenLabelDef& label_,
                                       ScreenPanelDef& buttonsPanel_, ScreenButtonDef& cancelButton_,
                                       ScreenButtonDef& quitButton_, TimerBarPanelDef& timerBarPanel_)
    : dialog(dialog_)
    , label(label_)
    , buttonsPanel(buttonsPanel_)
    , cancelButton(cancelButton_)
    , quitButton(quitButton_)
    , timerBarPanel(timerBarPanel_)
{
}

template <typename Io>
void QuitMatchDialogDef::Visit(Io& io)
{
    // The modal dialog's keys are visited directly, not under a key of their own, so they sit
    // beside the delay, while each window below is an object nested under its key.
    dialog.Visit(io);
    // Finite, so that the remaining fraction is a number; no wait longer than an hour makes sense.
    io.Float("quitButtonEnableDelay", quitButtonEnableDelay, -kMaxQuitButtonEnableDelay, kMaxQuitButtonEnableDelay);
    io.Object("label", label);
    io.Object("buttonsPanel", buttonsPanel);
    io.Object("cancelButton", cancelButton);
    io.Object("quitButton", quitButton);
    io.Object("timerBarPanel", timerBarPanel);
}
