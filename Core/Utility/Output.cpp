#include "Core/Utility/Output.h"

#include "Core/File/File.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

Output* g_output = nullptr;

namespace
{
constexpr int kPrefixCapacity = 256;
constexpr int32_t kInsufficientBuffer = -2147024774;

// Formats into a fixed buffer, cutting at its capacity.
void FormatInto(char* buffer, int capacity, const char* format, va_list args)
{
    int written = std::vsnprintf(buffer, static_cast<size_t>(capacity), format, args);
    if (written < 0)
        buffer[0] = '\0';
}
}

Output::Output() = default;

Output::~Output()
{
    if (hookCount != 0)
        ReportAssert(__FILE__, __LINE__, "hooks.Count() == 0");
    if (activeHook != nullptr)
        ReportAssert(__FILE__, __LINE__, "activeHook == NULL");
    if (printLogFile != nullptr)
        ReportAssert(__FILE__, __LINE__, "printLogFile == NULL");
}

void Output::Assert(const char* file, int line, const char* expression)
{
    std::lock_guard<std::recursive_mutex> guard(lock);
    if (assertDepth != 0)
        return;
    ++assertDepth;
    if (activeHook != nullptr && !activeHook->IsIgnored(file, line))
    {
        char message[kMessageCapacity];
        std::snprintf(message, sizeof(message), "%s(%d): assert(%s)\n", file, line, expression);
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
        char text[kMessageCapacity];
        std::snprintf(text, sizeof(text), "%s(%d): Error - %s\n", file, line, message);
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
    char line_text[kMessageCapacity];
    size_t length = std::strlen(text);
    if (length >= sizeof(line_text))
    {
        ReportError(__FILE__, __LINE__, "StringCopy failed. %d", kInsufficientBuffer);
        length = sizeof(line_text) - 1;
    }
    std::memcpy(line_text, text, length);
    line_text[length] = '\0';
    if (length + 1 < sizeof(line_text))
    {
        line_text[length] = '\n';
        line_text[length + 1] = '\0';
    }
    else
    {
        ReportError(__FILE__, __LINE__, "StringAppend failed. hr:%d , dstSize:%d , srcSize:%d", kInsufficientBuffer,
                    kMessageCapacity, 1);
    }
    WriteLogFile(line_text);
    if (activeHook != nullptr)
        activeHook->Print(file, line, line_text);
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
    std::snprintf(prefix, static_cast<size_t>(prefixCapacity), "[%01.0f:%02.0f:%02.0f] ", hours, minutes,
                  seconds);
}

void Output::WriteLogFile(const char* text)
{
    std::lock_guard<std::recursive_mutex> guard(lock);
    if (printLogFile == nullptr)
        return;
    float seconds = 0.0f;
    if (clock != nullptr)
        seconds = static_cast<float>(clock() - clockStartMilliseconds) / 1000.0f;
    char prefix[kPrefixCapacity];
    FormatLogTimePrefix(seconds, prefix, kPrefixCapacity);
    printLogFile->Print("%s%s", prefix, text);
}

void Output::AddHook(OutputHook* hook)
{
    std::lock_guard<std::recursive_mutex> guard(lock);
    if (hookCount >= kMaxHooks)
    {
        ReportAssert(__FILE__, __LINE__, "CanPushBack()");
        return;
    }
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
        std::snprintf(path, static_cast<size_t>(pathCapacity), "%s", printLogFile->Name());
}

void Output::SetClock(ClockFunction clockFunction, uint32_t startMilliseconds)
{
    clock = clockFunction;
    clockStartMilliseconds = startMilliseconds;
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
    char message[Output::kMessageCapacity];
    va_list args;
    va_start(args, format);
    FormatInto(message, sizeof(message), format, args);
    va_end(args);
    g_output->Error(file, line, message);
}

void OutputPrint(const char* file, int line, const char* format, ...)
{
    if (g_output == nullptr)
        return;
    char text[Output::kMessageCapacity];
    va_list args;
    va_start(args, format);
    FormatInto(text, sizeof(text), format, args);
    va_end(args);
    g_output->Print(text, file, line);
}
