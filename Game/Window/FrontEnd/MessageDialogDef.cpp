/*
 * Reads and writes the message dialog's definition through one Visit, so both directions share the
 * same keys in the same order; the values land in definitions that the dialog and its windows own.
 */
#include "Game/Window/FrontEnd/MessageDialogDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Window/Screen/ScreenButtonDef.h"
#include "Game/Window/Screen/ScreenLabelDef.h"
#include "Game/Window/Screen/ScreenModalDialogDef.h"

DEFINE_READ_WRITE_THROUGH_VISIT(MessageDialogDef)

MessageDialogDef::MessageDialogDef(ScreenModalDialogDef& dialog_, ScreenLabelDef& messageLabel_,
                                   ScreenButtonDef& okButton_)
    : dialog(dialog_)
    , messageLabel(messageLabel_)
    , okButton(okButton_)
{
}

template <typename Io>
void MessageDialogDef::Visit(Io& io)
{
    dialog.Visit(io);
    io.Object("messageLabel", messageLabel);
    io.Object("okButton", okButton);
}
