#include "CorePlatform/Posix/PosixOutputHook.h"

#include "Core/Debug/CrashReportSender.h"
#include "Core/String/FixedString.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/ErrorBoxCallback.h"
#include "CorePlatform/Posix/Debugger.h"

#include <cstdio>

namespace
{
using ReportText = FixedString<Output::kMessageCapacity>;

void WriteDebugOutput(const char* text)
{
    std::fputs(text, stderr);
}
}

void PosixOutputHook::Print(const char*, int, const char* text)
{
    WriteDebugOutput(text);
}

void PosixOutputHook::OnError(const char* file, int line, const char* message, const char* context)
{
    const ReportText debugText("%s(%d): Error - %s\n", file, line, message);
    const ReportText reportText("%s", message);
    Report(file, line, debugText, context, "Error", reportText);
}

void PosixOutputHook::OnAssert(const char* file, int line, const char* expression, const char* context)
{
    const ReportText debugText("%s(%d): assert(%s)\n", file, line, expression);
    const ReportText reportText("Assert @ %s(%d)\n\n%s", file, line, expression);
    Report(file, line, debugText, context, "Assert", reportText);
}

void PosixOutputHook::Report(const char* file, int line, const char* debugText, const char* context,
                             const char* caption, const char* reportText)
{
    WriteDebugOutput(debugText);
    if (context != nullptr && context[0] != '\0')
        WriteDebugOutput(context);

    if (crashReportSender != nullptr)
        crashReportSender->SendError(reportText);

    if (showErrorBoxCallback == nullptr)
        return;
    ReportText boxText;
    StringReplace(reportText, boxText.GetBuffer(), boxText.Capacity(), "\n", "\r\n");
    switch (showErrorBoxCallback->Show(caption, boxText))
    {
    case ErrorBoxAnswer::BreakIntoDebugger:
        BreakIntoDebugger();
        return;
    case ErrorBoxAnswer::IgnoreLocation:
    {
        std::lock_guard<std::mutex> guard(ignoredLocationsLock);
        IgnoredLocation& location = ignoredLocations.PushBack();
        location.file = file;
        location.line = line;
        break;
    }
    default:
        break;
    }
}

bool PosixOutputHook::IsIgnored(const char* file, int line)
{
    std::lock_guard<std::mutex> guard(ignoredLocationsLock);
    for (int32_t i = 0; i < ignoredLocations.Count(); ++i)
    {
        if (ignoredLocations[i].file == file && ignoredLocations[i].line == line)
            return true;
    }
    return false;
}

void PosixOutputHook::Flush()
{
}

void PosixOutputHook::SetErrorBoxCallback(ErrorBoxCallback* callback)
{
    ASSERT(showErrorBoxCallback == NULL);
    showErrorBoxCallback = callback;
}
