#include "CorePlatform/Posix/ZenityProcess.h"

#include "Core/Utility/Output.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

bool ZenityProcess::AreDialogsSuppressed()
{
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
    while (waitpid(child, &status, 0) < 0 && errno == EINTR)
    {
    }
    return status;
}

bool ZenityProcess::Run(const std::vector<std::string>& arguments, const char* dialogName, std::string& printed)
{
    printed.clear();
    int output = -1;
    const pid_t child = Start(arguments, dialogName, nullptr, &output);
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
