#include "Core/Utility/Output.h"

#include "Core/File/File.h"
#include "Core/File/FileSystem.h"
#include "Core/String/DynamicString.h"
#include "Core/String/FixedString.h"
#include "Core/String/StringLib.h"

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdarg>
#include <mutex>

Output* g_output = nullptr;

namespace
{
constexpr int kPrefixCapacity = 256;
// How long removing a hook waits for the calls other threads are making into it.
constexpr int kHookCallsEndMilliseconds = 5000;
using MessageText = FixedString<Output::kMessageCapacity>;
}

Output::Output() = default;

Output::~Output()
{
    ASSERT_AS(hookCount == 0, "hooks.Count() == 0");
    ASSERT_AS(activeHook == nullptr, "activeHook == NULL");
    ASSERT_AS(printLogFile == nullptr, "printLogFile == NULL");
}

namespace
{
// A report made by a hook while it handles a report is dropped; the guard is the reporting
// thread's own, as hooks run outside the lock and other threads' reports must still be heard.
thread_local int t_assertDepth = 0;
thread_local int t_errorDepth = 0;

class DepthGuard
{
public:
    explicit DepthGuard(int& depth)
        : depth(depth)
    {
        ++depth;
    }
    ~DepthGuard() { --depth; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& depth;
};

// Hook calls in flight, so that a hook is never removed (and then destroyed) while another thread
// is still inside it; a thread's own calls do not hold up its removal of a hook.
std::mutex g_hookCallLock;
std::condition_variable g_hookCallsEnded;
int g_hookCallsInFlight = 0;
thread_local int t_hookCallsInFlight = 0;

void BeginHookCall()
{
    std::lock_guard<std::mutex> guard(g_hookCallLock);
    ++g_hookCallsInFlight;
    ++t_hookCallsInFlight;
}

// Ends the call begun when the hook was taken.
class HookCall
{
public:
    explicit HookCall(OutputHook* hook)
        : hook(hook)
    {
    }
    ~HookCall()
    {
        if (hook == nullptr)
            return;
        {
            std::lock_guard<std::mutex> guard(g_hookCallLock);
            --g_hookCallsInFlight;
            --t_hookCallsInFlight;
        }
        g_hookCallsEnded.notify_all();
    }
    HookCall(const HookCall&) = delete;
    HookCall& operator=(const HookCall&) = delete;

    OutputHook* const hook;
};
} // namespace

// Hooks are called outside the lock with what they need copied under it: a hook that waits on a
// thread that reports must not find the output held. The log lines are written under the lock.
void Output::Assert(const char* file, int line, const char* expression)
{
    if (t_assertDepth != 0)
        return;
    const DepthGuard depth(t_assertDepth);
    const HookCall call(ActiveHookCopy());
    OutputHook* hook = call.hook;
    if (hook == nullptr || hook->IsIgnored(file, line))
        return;
    char callStack[kCallStackCapacity];
    LogReport(file, line, "assert(", expression, ")", callStack);
    Flush();
    hook->OnAssert(file, line, expression, callStack);
}

void Output::Error(const char* file, int line, const char* message)
{
    if (t_errorDepth != 0)
        return;
    const DepthGuard depth(t_errorDepth);
    const HookCall call(ActiveHookCopy());
    OutputHook* hook = call.hook;
    if (hook == nullptr || hook->IsIgnored(file, line))
        return;
    char callStack[kCallStackCapacity];
    LogReport(file, line, "Error - ", message, "", callStack);
    Flush();
    hook->OnError(file, line, message, callStack);
}

void Output::LogReport(const char* file, int line, const char* before, const char* text, const char* after,
                       char (&callStack)[kCallStackCapacity])
{
    // Most reports come without a call stack: the copy handed to the hook is made only of one.
    callStack[0] = '\0';
    std::lock_guard<std::recursive_mutex> guard(lock);
    // The log line is formatted only for a log to take it.
    if (printLogFile != nullptr)
    {
        WriteLogFile(MessageText("%s(%d): %s%s%s\n", file, line, before, text, after));
        if (callStackText[0] != '\0')
            printLogFile->WriteText(callStackText);
    }
    if (callStackText[0] != '\0')
        StringCopy(callStack, sizeof(callStack), callStackText);
}

void Output::Print(const char* text, const char* file, int line)
{
    // A text that fills the line keeps its last character and goes without the line feed.
    MessageText lineText(text);
    StringAppend(lineText.GetBuffer(), kMessageCapacity, "\n");
    {
        std::lock_guard<std::recursive_mutex> guard(lock);
        WriteLogFile(lineText);
    }
    const HookCall call(ActiveHookCopy());
    if (call.hook != nullptr)
        call.hook->Print(file, line, lineText);
}

void Output::Flush()
{
    {
        const HookCall call(ActiveHookCopy());
        if (call.hook != nullptr)
            call.hook->Flush();
    }
    std::lock_guard<std::recursive_mutex> guard(lock);
    if (printLogFile != nullptr)
        printLogFile->Flush();
    if (flushListener != nullptr)
        flushListener->OnOutputFlush();
}

OutputHook* Output::ActiveHookCopy()
{
    std::lock_guard<std::recursive_mutex> guard(lock);
    if (activeHook != nullptr)
        BeginHookCall();
    return activeHook;
}

void FormatLogTimePrefix(float seconds, char* prefix, int prefixCapacity)
{
    float minutes = std::floor(seconds / 60.0f);
    seconds -= minutes * 60.0f;
    float hours = std::floor(minutes / 60.0f);
    minutes -= hours * 60.0f;
    while (hours > 24.0f)
        hours -= 24.0f;
    StringPrint(prefix, static_cast<size_t>(prefixCapacity), "[%01.0f:%02.0f:%02.0f] ", static_cast<double>(hours),
                static_cast<double>(minutes), static_cast<double>(seconds));
}

void Output::WriteLogFile(const char* text)
{
    std::lock_guard<std::recursive_mutex> guard(lock);
    if (printLogFile == nullptr)
        return;
    float seconds = 0.0f;
    if (clock != nullptr)
        seconds = static_cast<float>(clock() - clockStartMilliseconds) / 1000.0f;
    FixedString<kPrefixCapacity> prefix;
    FormatLogTimePrefix(seconds, prefix.GetBuffer(), kPrefixCapacity);
    printLogFile->Print("%s%s", prefix.GetBuffer(), text);
}

void Output::AddHook(OutputHook* hook)
{
    std::lock_guard<std::recursive_mutex> guard(lock);
    if (!ASSERT_AS(hookCount < kMaxHooks, "CanPushBack()"))
        return;
    for (int i = hookCount; i > 0; --i)
        hooks[i] = hooks[i - 1];
    hooks[0] = hook;
    ++hookCount;
    activeHook = hooks[0];
}

void Output::RemoveHook(OutputHook* hook)
{
    {
        std::lock_guard<std::recursive_mutex> guard(lock);
        if (hookCount == 0 || hooks[0] != hook)
            return;
        for (int i = 1; i < hookCount; ++i)
            hooks[i - 1] = hooks[i];
        --hookCount;
        hooks[hookCount] = nullptr;
        activeHook = hookCount > 0 ? hooks[0] : nullptr;
    }
    // The caller may destroy the hook next: calls other threads are making into it end first. A
    // call that never returns (a hook blocked on a stalled upload) must not hold the shutdown.
    bool haveCallsEnded = false;
    {
        std::unique_lock<std::mutex> calls(g_hookCallLock);
        haveCallsEnded = g_hookCallsEnded.wait_for(calls, std::chrono::milliseconds(kHookCallsEndMilliseconds),
                                                   [] { return g_hookCallsInFlight == t_hookCallsInFlight; });
    }
    if (!haveCallsEnded)
        OUTPUT_PRINT("Warning: a call into a removed output hook did not end within %d ms.", kHookCallsEndMilliseconds);
}

void Output::SetLogFile(File* file)
{
    std::lock_guard<std::recursive_mutex> guard(lock);
    printLogFile = file;
}

void Output::GetLogFilePath(char* path, int pathCapacity) const
{
    if (pathCapacity <= 0)
        return;
    path[0] = '\0';
    if (printLogFile != nullptr)
        StringCopy(path, static_cast<size_t>(pathCapacity), printLogFile->Name());
}

void Output::SetClock(ClockFunction clockFunction, uint32_t startMilliseconds)
{
    clock = clockFunction;
    clockStartMilliseconds = startMilliseconds;
}

void Output::OpenLogFile(const char* path)
{
    std::lock_guard<std::recursive_mutex> guard(lock);
    // Opening over an open log would lose that file: it stays as it is.
    if (!ASSERT(printLogFile == NULL))
        return;
    if (!ASSERT(g_fileSystem != NULL))
        return;
    printLogFile = g_fileSystem->OpenFile(path, FileAccess::Write, FileTranslation::Text);
    if (printLogFile != nullptr)
        OutputPrint(__FILE__, __LINE__, "Log Opened: %s", path);
}

void Output::CloseLogFile()
{
    std::lock_guard<std::recursive_mutex> guard(lock);
    if (printLogFile == nullptr || !ASSERT(g_fileSystem != NULL))
        return;
    File* file = printLogFile;
    printLogFile = nullptr;
    g_fileSystem->CloseFile(file);
}

void Output::ReadLogFile(DynamicString& out)
{
    constexpr int32_t kLineCapacity = 1024;
    std::lock_guard<std::recursive_mutex> guard(lock);
    if (printLogFile == nullptr || !ASSERT(g_fileSystem != NULL))
        return;
    printLogFile->Flush();
    const FixedString<261> path(printLogFile->Name());
    CloseLogFile();
    File* file = g_fileSystem->OpenFile(path, FileAccess::Read, FileTranslation::Text);
    if (file != nullptr)
    {
        char line[kLineCapacity];
        while (file->ReadLine(line, kLineCapacity))
        {
            out.Append(line);
            out.Append("\n");
        }
        g_fileSystem->CloseFile(file);
    }
    printLogFile = g_fileSystem->OpenFile(path, FileAccess::Append, FileTranslation::Text);
}

bool ReportAssert(const char* file, int line, const char* expression)
{
    if (g_output != nullptr)
        g_output->Assert(file, line, expression);
    return false;
}

void ReportError(const char* file, int line, const char* format, ...)
{
    if (g_output == nullptr)
        return;
    // Formatted into a plain buffer: the text is handed on, never written out whole.
    char message[Output::kMessageCapacity];
    va_list args;
    va_start(args, format);
    FormatFixedString(message, Output::kMessageCapacity, format, args);
    va_end(args);
    g_output->Error(file, line, message);
}

void OutputPrint(const char* file, int line, const char* format, ...)
{
    if (g_output == nullptr)
        return;
    MessageText text;
    va_list args;
    va_start(args, format);
    text.FormatWithVaList(format, args);
    va_end(args);
    g_output->Print(text, file, line);
}
