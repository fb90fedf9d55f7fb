/*
 * Binds the appeal dialog's definition to the definitions that its windows own, and reads or
 * writes them as one set. Both directions run through the same Visit, so the keys and their order
 * are shared by reading and writing.
 */
#include "Game/Window/FrontEnd/AccountWarningAppealDialogDef.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Window/Screen/ScreenButtonDef.h"
#include "Game/Window/Screen/ScreenLabelDef.h"
#include "Game/Window/Screen/ScreenModalDialogDef.h"
#include "Game/Window/Screen/ScreenTextEntryDef.h"

// Read and Write, declared in the class, come from here. Visit is a private template defined in
// this file, so its instantiations belong here too.
DEFINE_READ_WRITE_THROUGH_VISIT(AccountWarningAppealDialogDef)

AccountWarningAppealDialogDef::AccountWarningAppealDialogDef(ScreenModalDialogDef& dialog_, ScreenLabelDef& emailLabel_,
                                                             ScreenTextEntryDef& emailTextEntry_,
                                                             ScreenLabelDef& argumentLabel_,
                                                             ScreenTextEntryDef& argumentTextEntry_,
                                                             ScreenButtonDef& cancelButton_,
                                                             ScreenButtonDef& sendButton_)
    : dialog(dialog_)
    , emailLabel(emailLabel_)
    , emailTextEntry(emailTextEntry_)
    , argumentLabel(argumentLabel_)
    , argumentTextEntry(argumentTextEntry_)
    , cancelButton(cancelButton_)
    , sendButton(sendButton_)
{
}

template <typename Io>
void AccountWarningAppealDialogDef::Visit(Io& io)
{
    // Visited directly rather than as a named object, so the dialog's own keys stand beside the
    // six windows' keys instead of being nested under one.
    dialog.Visit(io);
    io.Object("emailLabel", emailLabel);
    io.Object("emailTextEntry", emailTextEntry);
    io.Object("argumentLabel", argumentLabel);
    io.Object("argumentTextEntry", argumentTextEntry);
    io.Object("cancelButton", cancelButton);
    io.Object("sendButton", sendButton);
}
