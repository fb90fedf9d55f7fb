#include "Core/Utility/Output.h"

#include "Core/File/File.h"
#include "Core/File/FileSystem.h"
#include "Core/String/DynamicString.h"
#include "Core/String/FixedString.h"
#include "Core/String/StringLib.h"

#include <cmath>
#include <cstdarg>

Output* g_output = nullptr;

namespace
{
constexpr int kPrefixCapacity = 256;
using MessageText = FixedString<Output::kMessageCapacity>;
}

Output::Output() = default;

Output::~Output()
{
    ASSERT_AS(hookCount == 0, "hooks.Count() == 0");
    ASSERT_AS(activeHook == nullptr, "activeHook == NULL");
    ASSERT_AS(printLogFile == nullptr, "printLogFile == NULL");
}

void Output::Assert(const char* file, int line, const char* expression)
{
    std::lock_guard<std::recursive_mutex> guard(lock);
    if (assertDepth != 0)
        return;
    ++assertDepth;
    if (activeHook != nullptr && !activeHook->IsIgnored(file, line))
    {
        const MessageText message("%s(%d): assert(%s)\n", file, line, expression);
        WriteLogFile(message);
        if (callStackText[0] != '\0' && printLogFile != nullptr)
            printLogFile->WriteText(callStackText);
        Flush();
        activeHook->OnAssert(file, line, expression, callStackText);
    }
    --assertDepth;
}

void Output::Error(const char* file, int line, const char* message)
{
    std::lock_guard<std::recursive_mutex> guard(lock);
    if (errorDepth != 0)
        return;
    ++errorDepth;
    if (activeHook != nullptr && !activeHook->IsIgnored(file, line))
    {
        const MessageText text("%s(%d): Error - %s\n", file, line, message);
        WriteLogFile(text);
        if (callStackText[0] != '\0' && printLogFile != nullptr)
            printLogFile->WriteText(callStackText);
        Flush();
        activeHook->OnError(file, line, message, callStackText);
    }
    --errorDepth;
}

void Output::Print(const char* text, const char* file, int line)
{
    std::lock_guard<std::recursive_mutex> guard(lock);
    // A text that fills the line keeps its last character and goes without the line feed.
    MessageText lineText(text);
    StringAppend(lineText.GetBuffer(), kMessageCapacity, "\n");
    WriteLogFile(lineText);
    if (activeHook != nullptr)
        activeHook->Print(file, line, lineText);
}

void Output::Flush()
{
    std::lock_guard<std::recursive_mutex> guard(lock);
    if (activeHook != nullptr)
        activeHook->Flush();
    if (printLogFile != nullptr)
        printLogFile->Flush();
    if (flushListener != nullptr)
        flushListener->OnOutputFlush();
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
    std::lock_guard<std::recursive_mutex> guard(lock);
    if (hookCount == 0 || hooks[0] != hook)
        return;
    for (int i = 1; i < hookCount; ++i)
        hooks[i - 1] = hooks[i];
    --hookCount;
    hooks[hookCount] = nullptr;
    activeHook = hookCount > 0 ? hooks[0] : nullptr;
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
    MessageText message;
    va_list args;
    va_start(args, format);
    message.FormatWithVaList(format, args);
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
