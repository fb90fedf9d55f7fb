/*
 * Shows the crash dialog as a row of zenity processes. Ask runs two, one after the other, waits
 * for each and copies the answers into the fields. ShowProgress starts a third that stays open,
 * and later calls send it what has changed through a pipe; Close ends it. progressProcess and
 * progressInput are set and cleared together, and -1 means that no progress window is open.
 */
#include "CorePlatform/Posix/ZenityMiniDumpDialogForm.h"

#include "Core/Utility/Output.h"
#include "CorePlatform/Posix/MiniDumpDialog.h"
#include "CorePlatform/Posix/MiniDumpDialogFields.h"
#include "CorePlatform/Posix/ZenityProcess.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{
constexpr const char* kMiniDumpDialogName = "Crash dialog";

bool RunMiniDumpZenity(const std::vector<std::string>& arguments, std::string& printed)
{
    return ZenityProcess::Run(arguments, kMiniDumpDialogName, printed);
}

// zenity ends its answer with a line end of its own. Only one is removed, so that blank lines
// typed by the user stay.
void RemoveOneLineEnd(std::string& text)
{
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
}
}

bool ZenityMiniDumpDialogForm::IsAvailable()
{
    return !ZenityProcess::AreDialogsSuppressed() && !ZenityProcess::FindProgram().empty();
}

void ZenityMiniDumpDialogForm::ShowMessageBox(const char* caption, const char* text, bool isError)
{
    OUTPUT_PRINT("%s: %s", caption, text);
    if (!IsAvailable())
        return;
    std::string ignored;
    // Only the text is escaped: zenity reads --text as markup, but the title as plain text.
    RunMiniDumpZenity({isError ? "--error" : "--warning", std::string("--title=") + caption,
                       "--text=" + ZenityProcess::EscapeMarkup(text)},
                      ignored);
}

ZenityMiniDumpDialogForm::~ZenityMiniDumpDialogForm()
{
    Close();
}

bool ZenityMiniDumpDialogForm::Ask(MiniDumpDialogFields& fields)
{
    const std::string text = "Mini Dump File:\n" + ZenityProcess::EscapeMarkup(fields.dumpPath) + "\n\nLog File:\n" +
                             ZenityProcess::EscapeMarkup(fields.logPath) + "\n\nE-Mail";
    std::string email;
    // False here means that the user cancelled or zenity could not run; the fields are then
    // unchanged.
    if (!RunMiniDumpZenity({"--entry", std::string("--title=") + MiniDumpDialog::kTitle, "--text=" + text,
                            std::string("--entry-text=") + fields.email.GetBuffer(), "--ok-label=Next", "--width=600"},
                           email))
        return false;
    RemoveOneLineEnd(email);
    email.resize(std::min<size_t>(email.size(), static_cast<size_t>(fields.email.Capacity() - 1)));
    fields.email = email.c_str();

    std::string notes;
    // When this second window is cancelled, the e-mail address is already stored in the fields,
    // but the notes keep their old value.
    if (!RunMiniDumpZenity({"--text-info", "--editable", std::string("--title=") + kNotesTitle, "--ok-label=Send",
                            "--width=600", "--height=400"},
                           notes))
        return false;
    RemoveOneLineEnd(notes);
    fields.notes.Clear();
    fields.notes.AppendCount(notes.c_str(), static_cast<int32_t>(notes.size()));
    return true;
}

bool ZenityMiniDumpDialogForm::ShowProgress(const MiniDumpDialogFields& fields)
{
    // The first call opens the window with the current values and remembers them, so that the next
    // call sends only differences.
    if (progressProcess < 0)
    {
        progressProcess = ZenityProcess::Start({"--progress", std::string("--title=") + MiniDumpDialog::kTitle,
                                                "--text=" + ZenityProcess::EscapeMarkup(fields.status),
                                                "--percentage=" + std::to_string(fields.progress), "--width=500"},
                                               kMiniDumpDialogName, &progressInput, nullptr);
        if (progressProcess < 0)
            return false;
        shownStatus = fields.status;
        shownProgress = fields.progress;
        return true;
    }
    int status = 0;
    // WNOHANG gives 0 while the window is open. Once the id comes back the process has been
    // collected and its number may be used again, so it is forgotten here; otherwise Close could
    // signal a stranger.
    if (waitpid(progressProcess, &status, WNOHANG) == progressProcess)
    {
        // The window is gone: the user pressed Cancel or closed it.
        progressProcess = -1;
        close(progressInput);
        progressInput = -1;
        return false;
    }
    std::string lines;
    if (!AreStringsEqual(shownStatus, fields.status))
    {
        lines += "# " + std::string(fields.status.GetBuffer()) + "\n";
        shownStatus = fields.status;
    }
    // Going from 40 to 45 with the same status sends just "45" and a line end.
    if (shownProgress != fields.progress)
    {
        lines += std::to_string(fields.progress) + "\n";
        shownProgress = fields.progress;
    }
    if (!lines.empty() && write(progressInput, lines.data(), lines.size()) < 0 && errno == EPIPE)
        return false;
    return true;
}

void ZenityMiniDumpDialogForm::Close()
{
    // Lets the destructor follow an earlier Close, or a window that the user has already closed.
    if (progressProcess < 0)
        return;
    close(progressInput);
    progressInput = -1;
    // The signal comes before the wait, which could otherwise last until the user closes the
    // window.
    kill(progressProcess, SIGTERM);
    ZenityProcess::WaitFor(progressProcess);
    progressProcess = -1;
}
