// Starts a program as a child process with extra environment variables and a working
// folder, collects what it writes to its standard output and error, and waits for its
// end within a time limit (a child that overstays is killed). Everything the child needs
// is prepared before the fork, so the child only changes folder and executes.
#pragma once

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

class ChildProcess
{
public:
    ChildProcess() = default;
    ~ChildProcess()
    {
        if (pid > 0)
        {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (outputFd >= 0)
            close(outputFd);
    }

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // environment: NAME=value texts that replace or add to the test's own.
    bool Start(const std::string& program, const std::vector<std::string>& arguments,
               const std::vector<std::string>& environment, const std::string& workingFolder)
    {
        std::vector<std::string> argumentTexts;
        argumentTexts.push_back(program);
        argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
        std::vector<std::string> environmentTexts = MergeEnvironment(environment);
        std::vector<char*> argv = Pointers(argumentTexts);
        std::vector<char*> envp = Pointers(environmentTexts);

        int pipeEnds[2];
        if (pipe2(pipeEnds, O_CLOEXEC) != 0)
            return false;
        pid = fork();
        if (pid < 0)
        {
            close(pipeEnds[0]);
            close(pipeEnds[1]);
            return false;
        }
        if (pid == 0)
        {
            dup2(pipeEnds[1], STDOUT_FILENO);
            dup2(pipeEnds[1], STDERR_FILENO);
            if (!workingFolder.empty() && chdir(workingFolder.c_str()) != 0)
                _exit(126);
            execve(program.c_str(), argv.data(), envp.data());
            _exit(127);
        }
        close(pipeEnds[1]);
        outputFd = pipeEnds[0];
        return true;
    }

    // Reads the child's output until it closes it or the time runs out; then waits for the
    // child's end until the same deadline and kills it past that. The exit code, or -1 when
    // it had to be killed or ended by a signal.
    int Wait(std::chrono::milliseconds limit)
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        ReadOutputUntil(deadline, nullptr);
        int status = 0;
        while (pid > 0)
        {
            const pid_t result = waitpid(pid, &status, WNOHANG);
            if (result == pid)
            {
                pid = -1;
                break;
            }
            if (std::chrono::steady_clock::now() >= deadline)
            {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                pid = -1;
                return -1;
            }
            usleep(10000);
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Reads the output until it holds text or the time runs out; true when it does.
    bool WaitForOutput(const std::string& text, std::chrono::milliseconds limit)
    {
        return ReadOutputUntil(std::chrono::steady_clock::now() + limit, &text);
    }

    bool Signal(int signalNumber) { return pid > 0 && kill(pid, signalNumber) == 0; }
    // The running child's process id; -1 once it has ended or before it started.
    pid_t Pid() const { return pid; }

    const std::string& Output() const { return output; }

private:
    static std::vector<char*> Pointers(std::vector<std::string>& texts)
    {
        std::vector<char*> pointers;
        for (std::string& text : texts)
            pointers.push_back(text.data());
        pointers.push_back(nullptr);
        return pointers;
    }

    static std::vector<std::string> MergeEnvironment(const std::vector<std::string>& overrides)
    {
        std::vector<std::string> merged;
        for (char** entry = environ; *entry != nullptr; ++entry)
        {
            const std::string text(*entry);
            const std::string name = text.substr(0, text.find('='));
            bool isReplaced = false;
            for (const std::string& item : overrides)
                isReplaced = isReplaced || item.substr(0, item.find('=')) == name;
            if (!isReplaced)
                merged.push_back(text);
        }
        merged.insert(merged.end(), overrides.begin(), overrides.end());
        return merged;
    }

    bool ReadOutputUntil(std::chrono::steady_clock::time_point deadline, const std::string* text)
    {
        // Each read is searched from where the last search left off: a child that prints
        // megabytes is still read at the pace it writes.
        size_t searchFrom = 0;
        for (;;)
        {
            if (text != nullptr)
            {
                if (output.find(*text, searchFrom) != std::string::npos)
                    return true;
                searchFrom = output.size() > text->size() ? output.size() - text->size() : 0;
            }
            if (outputFd < 0)
                return false;
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return false;
            pollfd entry = {outputFd, POLLIN, 0};
            const int ready = poll(&entry, 1, static_cast<int>(left.count()));
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready <= 0)
                return false;
            char buffer[4096];
            const ssize_t length = read(outputFd, buffer, sizeof(buffer));
            if (length <= 0)
            {
                close(outputFd);
                outputFd = -1;
                continue;
            }
            output.append(buffer, static_cast<size_t>(length));
        }
    }

    pid_t pid = -1;
    int outputFd = -1;
    std::string output;
};
