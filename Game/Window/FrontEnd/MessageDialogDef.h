// The message dialog's definition "FrontEnd-MessageDialog": the keys of a modal dialog, then the
// message label ("messageLabel") and the OK button ("okButton"), each a nested window definition.
// The dialog and its windows own their definitions; this names them.
#pragma once

#include "Core/Window/WindowDef.h"

class ScreenButtonDef;
class ScreenLabelDef;
class ScreenModalDialogDef;

class MessageDialogDef : public WindowDef
{
public:
    static constexpr const char* kSetName = "FrontEnd-MessageDialog";

    MessageDialogDef(ScreenModalDialogDef& dialog, ScreenLabelDef& messageLabel, ScreenButtonDef& okButton);

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    ScreenModalDialogDef& dialog;
    ScreenLabelDef& messageLabel;
    ScreenButtonDef& okButton;

private:
    template <typename Io>
    void Visit(Io& io);
};
