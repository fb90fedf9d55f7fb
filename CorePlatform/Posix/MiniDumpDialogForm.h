// The window the crash dialog is shown in: it lets the user fill in the e-mail address and
// the notes and choose Send, then shows the status line and the progress while the bundle is
// built and sent, with a Cancel button. The dialog runs without one when none can be shown,
// which counts as the user cancelling.
#pragma once

struct MiniDumpDialogFields;

class MiniDumpDialogForm
{
public:
    virtual ~MiniDumpDialogForm() = default;
    // Shows the fields and lets the user edit the e-mail and the notes in them; true when the
    // user chose Send, false when the form was cancelled or closed.
    virtual bool Ask(MiniDumpDialogFields& fields) = 0;
    // Shows the status line, the progress and the button; false once the user pressed Cancel.
    virtual bool ShowProgress(const MiniDumpDialogFields& fields) = 0;
    // Closes what the form still shows.
    virtual void Close() = 0;
};
