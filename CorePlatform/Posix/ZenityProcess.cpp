/*
 * Finds zenity, starts it with its standard streams tied to pipes or /dev/null, and collects what
 * it prints. Both forms of Run go through RunWithInput, which calls Start, writes the input if
 * there is one, reads the output to its end and then waits for the exit. Start also serves alone
 * for a window that stays open; its caller then has to close the pipe ends it was given and wait
 * for the process.
 */
#include "CorePlatform/Posix/ZenityProcess.h"

#include "Core/Utility/Output.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// Writes the text until done or the reader is gone. The pipe signal that a write to a
// reader that is gone raises would end the process; it is held back on this thread and
// taken away again unless one was waiting already.
void WriteWithoutPipeSignal(int descriptor, const std::string& text)
{
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    sigset_t previousMask;
    // Blocking this thread is enough, because the signal of a failed write goes to the thread that
    // wrote.
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &previousMask);
    sigset_t pending;
    sigpending(&pending);
    const bool wasPending = sigismember(&pending, SIGPIPE) == 1;

    size_t written = 0;
    bool isReaderGone = false;
    while (written < text.size())
    {
        const ssize_t count = write(descriptor, text.data() + written, text.size() - written);
        if (count < 0)
        {
            if (errno == EINTR)
                continue;
            isReaderGone = errno == EPIPE;
            break;
        }
        written += static_cast<size_t>(count);
    }
    if (isReaderGone && !wasPending)
    {
        const timespec noWait = {0, 0};
        // Has to come before the old mask returns, or the waiting signal would be delivered at
        // that moment. The zero timeout keeps this from blocking when there is none.
        while (sigtimedwait(&pipeSignal, nullptr, &noWait) < 0 && errno == EINTR)
        {
        }
    }
    pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);
}
}

bool ZenityProcess::AreDialogsSuppressed()
{
    // Unset, empty or "0" leaves dialogs on, while CI counts with any text, even "0".
    const char* noDialogs = std::getenv("KESTU_NO_DIALOGS");
    const char* ci = std::getenv("CI");
    return (noDialogs != nullptr && noDialogs[0] != '\0' && std::strcmp(noDialogs, "0") != 0) ||
           (ci != nullptr && ci[0] != '\0');
}

std::string ZenityProcess::FindProgram()
{
    const char* pathVariable = std::getenv("PATH");
    const std::string paths = pathVariable != nullptr ? pathVariable : "/usr/bin:/bin";
    size_t start = 0;
    // For "/a:/b" start goes 0, 3, 6 and passes the length 5. Empty entries are skipped and do not
    // mean the current folder.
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

std::string ZenityProcess::EscapeMarkup(const char* text)
{
    std::string escaped;
    for (const char* c = text; *c != '\0'; ++c)
    {
        // Each character is looked at once, so the '&' of an inserted "&lt;" is not escaped again.
        // "a<b" becomes "a&lt;b".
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

pid_t ZenityProcess::Start(const std::vector<std::string>& arguments, const char* dialogName, int* input, int* output)
{
    const std::string program = FindProgram();
    if (program.empty())
        return -1;
    int inputPipe[2] = {-1, -1};
    int outputPipe[2] = {-1, -1};
    // O_CLOEXEC keeps the pipe ends themselves out of the new program; the copies that dup2 makes
    // for its standard streams lack the flag and stay open.
    if ((input != nullptr && pipe2(inputPipe, O_CLOEXEC) != 0) ||
        (output != nullptr && pipe2(outputPipe, O_CLOEXEC) != 0))
    {
        // The first pipe may exist when the second fails; -1 marks the ends that were never made.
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
    // Without a pipe for it, the child shares this process's standard output.
    if (output != nullptr)
        posix_spawn_file_actions_adddup2(&actions, outputPipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // Holds pointers into program and arguments, not copies, so both have to stay unchanged until
    // posix_spawn returns.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = -1;
    // The error number is the return value, not errno, and so it goes straight to strerror below.
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child has its own copies by now. If the write end of the output stayed open here, the
    // reader would never see the end of the output.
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
        OUTPUT_PRINT("%s not shown: %s", dialogName, std::strerror(spawned));
        return -1;
    }
    if (input != nullptr)
        *input = inputPipe[1];
    if (output != nullptr)
        *output = outputPipe[0];
    return child;
}

int ZenityProcess::WaitFor(pid_t child)
{
    int status = 0;
    // A wait broken by a signal is repeated; giving up would leave the ended child uncollected.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR)
    {
    }
    return status;
}

bool ZenityProcess::Run(const std::vector<std::string>& arguments, const char* dialogName, std::string& printed)
{
    return RunWithInput(arguments, dialogName, nullptr, printed);
}

bool ZenityProcess::Run(const std::vector<std::string>& arguments, const char* dialogName, const std::string& input,
                        std::string& printed)
{
    return RunWithInput(arguments, dialogName, &input, printed);
}

bool ZenityProcess::RunWithInput(const std::vector<std::string>& arguments, const char* dialogName,
                                 const std::string* input, std::string& printed)
{
    printed.clear();
    int inputEnd = -1;
    int output = -1;
    const pid_t child = Start(arguments, dialogName, input != nullptr ? &inputEnd : nullptr, &output);
    if (child < 0)
        return false;
    if (input != nullptr)
    {
        WriteWithoutPipeSignal(inputEnd, *input);
        // Closing the pipe tells zenity that its input is complete.
        close(inputEnd);
    }
    char buffer[1024];
    ssize_t count = 0;
    // Read to the end before waiting: a child blocked on a full pipe would never exit. A count of
    // 0 means that the output is closed.
    while ((count = read(output, buffer, sizeof(buffer))) > 0 || (count < 0 && errno == EINTR))
    {
        if (count > 0)
            printed.append(buffer, static_cast<size_t>(count));
    }
    close(output);
    const int status = WaitFor(child);
    // OK exits with 0. Cancel gives another code and a signal gives no exit code, so both return
    // false, though printed may hold text.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
