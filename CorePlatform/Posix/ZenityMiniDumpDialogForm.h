// The crash dialog's form through zenity (stands in for the Windows dialog resource 131):
// an entry for the e-mail address that also shows the minidump's and the log's paths, an
// editable text for the notes with the Send button, then a progress window with the status
// line and Cancel. Also the crash handler's message boxes. Shown only where zenity is
// installed and dialogs are allowed: never under KESTU_NO_DIALOGS or CI.
#pragma once

#include "Core/String/FixedString.h"
#include "CorePlatform/Posix/MiniDumpDialogForm.h"

#include <cstdint>
#include <sys/types.h>

class ZenityMiniDumpDialogForm : public MiniDumpDialogForm
{
public:
    static constexpr const char* kNotesTitle = "Notes (Please type any additional information here)";

    // Whether zenity is installed and dialogs are allowed.
    static bool IsAvailable();
    // Logs the caption and the text, then shows them in a box where one can be shown: an
    // error box, or a warning box when isError is false.
    static void ShowMessageBox(const char* caption, const char* text, bool isError);

    ZenityMiniDumpDialogForm() = default;
    ~ZenityMiniDumpDialogForm() override;
    ZenityMiniDumpDialogForm(const ZenityMiniDumpDialogForm&) = delete;
    ZenityMiniDumpDialogForm& operator=(const ZenityMiniDumpDialogForm&) = delete;

    bool Ask(MiniDumpDialogFields& fields) override;
    bool ShowProgress(const MiniDumpDialogFields& fields) override;
    void Close() override;

private:
    pid_t progressProcess = -1;
    // The progress window's standard input: "NN" lines set the bar, "# text" the status.
    int progressInput = -1;
    FixedString<256> shownStatus;
    int32_t shownProgress = -1;
};
