#include "CorePlatform/Posix/ZenityMiniDumpDialogForm.h"

#include "Core/Utility/Output.h"
#include "CorePlatform/Posix/MiniDumpDialog.h"
#include "CorePlatform/Posix/MiniDumpDialogFields.h"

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
bool AreDialogsSuppressed()
{
    const char* noDialogs = std::getenv("KESTU_NO_DIALOGS");
    const char* ci = std::getenv("CI");
    return (noDialogs != nullptr && noDialogs[0] != '\0' && std::strcmp(noDialogs, "0") != 0) ||
           (ci != nullptr && ci[0] != '\0');
}

std::string FindZenity()
{
    const char* pathVariable = std::getenv("PATH");
    const std::string paths = pathVariable != nullptr ? pathVariable : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= paths.size())
    {
        size_t end = paths.find(':', start);
        if (end == std::string::npos)
            end = paths.size();
        if (end > start)
        {
            std::string candidate = paths.substr(start, end - start) + "/zenity";
            if (access(candidate.c_str(), X_OK) == 0)
                return candidate;
        }
        start = end + 1;
    }
    return std::string();
}

// zenity reads its texts as markup.
std::string EscapeMarkup(const char* text)
{
    std::string escaped;
    for (const char* c = text; *c != '\0'; ++c)
    {
        switch (*c)
        {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        default:
            escaped += *c;
            break;
        }
    }
    return escaped;
}

// Starts zenity with the arguments; its standard input and output become pipes when asked
// for, otherwise /dev/null and this process's output. The process id, or -1.
pid_t StartZenity(const std::vector<std::string>& arguments, int* input, int* output)
{
    const std::string program = FindZenity();
    if (program.empty())
        return -1;
    int inputPipe[2] = {-1, -1};
    int outputPipe[2] = {-1, -1};
    if ((input != nullptr && pipe2(inputPipe, O_CLOEXEC) != 0) ||
        (output != nullptr && pipe2(outputPipe, O_CLOEXEC) != 0))
    {
        for (int end : {inputPipe[0], inputPipe[1], outputPipe[0], outputPipe[1]})
        {
            if (end >= 0)
                close(end);
        }
        return -1;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (input != nullptr)
        posix_spawn_file_actions_adddup2(&actions, inputPipe[0], STDIN_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (output != nullptr)
        posix_spawn_file_actions_adddup2(&actions, outputPipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = -1;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (inputPipe[0] >= 0)
        close(inputPipe[0]);
    if (outputPipe[1] >= 0)
        close(outputPipe[1]);
    if (spawned != 0)
    {
        if (inputPipe[1] >= 0)
            close(inputPipe[1]);
        if (outputPipe[0] >= 0)
            close(outputPipe[0]);
        OUTPUT_PRINT("Crash dialog not shown: %s", std::strerror(spawned));
        return -1;
    }
    if (input != nullptr)
        *input = inputPipe[1];
    if (output != nullptr)
        *output = outputPipe[0];
    return child;
}

int WaitFor(pid_t child)
{
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR)
    {
    }
    return status;
}

// Runs zenity to its end and collects what it prints; true when it ended with 0 (the user
// chose OK).
bool RunZenity(const std::vector<std::string>& arguments, std::string& printed)
{
    printed.clear();
    int output = -1;
    const pid_t child = StartZenity(arguments, nullptr, &output);
    if (child < 0)
        return false;
    char buffer[1024];
    ssize_t count = 0;
    while ((count = read(output, buffer, sizeof(buffer))) > 0 || (count < 0 && errno == EINTR))
    {
        if (count > 0)
            printed.append(buffer, static_cast<size_t>(count));
    }
    close(output);
    const int status = WaitFor(child);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void RemoveOneLineEnd(std::string& text)
{
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
}
}

bool ZenityMiniDumpDialogForm::IsAvailable()
{
    return !AreDialogsSuppressed() && !FindZenity().empty();
}

void ZenityMiniDumpDialogForm::ShowMessageBox(const char* caption, const char* text, bool isError)
{
    OUTPUT_PRINT("%s: %s", caption, text);
    if (!IsAvailable())
        return;
    std::string ignored;
    RunZenity({isError ? "--error" : "--warning", std::string("--title=") + caption, "--text=" + EscapeMarkup(text)},
              ignored);
}

ZenityMiniDumpDialogForm::~ZenityMiniDumpDialogForm()
{
    Close();
}

bool ZenityMiniDumpDialogForm::Ask(MiniDumpDialogFields& fields)
{
    const std::string text = "Mini Dump File:\n" + EscapeMarkup(fields.dumpPath) + "\n\nLog File:\n" +
                             EscapeMarkup(fields.logPath) + "\n\nE-Mail";
    std::string email;
    if (!RunZenity({"--entry", std::string("--title=") + MiniDumpDialog::kTitle, "--text=" + text,
                    std::string("--entry-text=") + fields.email.GetBuffer(), "--ok-label=Next", "--width=600"},
                   email))
        return false;
    RemoveOneLineEnd(email);
    email.resize(std::min<size_t>(email.size(), static_cast<size_t>(fields.email.Capacity() - 1)));
    fields.email = email.c_str();

    std::string notes;
    if (!RunZenity({"--text-info", "--editable", std::string("--title=") + kNotesTitle, "--ok-label=Send",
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
    if (progressProcess < 0)
    {
        progressProcess = StartZenity({"--progress", std::string("--title=") + MiniDumpDialog::kTitle,
                                       "--text=" + EscapeMarkup(fields.status),
                                       "--percentage=" + std::to_string(fields.progress), "--width=500"},
                                      &progressInput, nullptr);
        if (progressProcess < 0)
            return false;
        shownStatus = fields.status;
        shownProgress = fields.progress;
        return true;
    }
    int status = 0;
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
    if (progressProcess < 0)
        return;
    close(progressInput);
    progressInput = -1;
    kill(progressProcess, SIGTERM);
    WaitFor(progressProcess);
    progressProcess = -1;
}
