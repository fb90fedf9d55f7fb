// The account warning appeal's definition "FrontEnd-AccountWarningAppealDialog": the keys of a
// modal dialog, then the e-mail label and entry, the argument label and entry, and the cancel and
// send buttons ("emailLabel", "emailTextEntry", "argumentLabel", "argumentTextEntry",
// "cancelButton", "sendButton"), each a nested window definition. The dialog and its windows own
// their definitions; this names them.
#pragma once

#include "Core/Window/WindowDef.h"

class ScreenButtonDef;
class ScreenLabelDef;
class ScreenModalDialogDef;
class ScreenTextEntryDef;

class AccountWarningAppealDialogDef : public WindowDef
{
public:
    static constexpr const char* kSetName = "FrontEnd-AccountWarningAppealDialog";

    AccountWarningAppealDialogDef(ScreenModalDialogDef& dialog, ScreenLabelDef& emailLabel,
                                  ScreenTextEntryDef& emailTextEntry, ScreenLabelDef& argumentLabel,
                                  ScreenTextEntryDef& argumentTextEntry, ScreenButtonDef& cancelButton,
                                  ScreenButtonDef& sendButton);

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    ScreenModalDialogDef& dialog;
    ScreenLabelDef& emailLabel;
    ScreenTextEntryDef& emailTextEntry;
    ScreenLabelDef& argumentLabel;
    ScreenTextEntryDef& argumentTextEntry;
    ScreenButtonDef& cancelButton;
    ScreenButtonDef& sendButton;

private:
    template <typename Io>
    void Visit(Io& io);
};
