/*
 * Detects a debugger from the TracerPid field of the process's status text, where 0 means none,
 * and raises a trap only when one is attached, since an unhandled SIGTRAP ends the process.
 */
#include "CorePlatform/Posix/Debugger.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int32_t ParseTracerPid(const char* statusText)
{
    if (statusText == nullptr)
        return 0;
    const char* field = statusText;
    while ((field = std::strstr(field, "TracerPid:")) != nullptr)
    {
        // Only at the start of a line.
        if (field == statusText || field[-1] == '\n')
            return static_cast<int32_t>(std::strtol(field + std::strlen("TracerPid:"), nullptr, 10));
        // Steps past the rejected match; otherwise strstr would find the same one forever.
        ++field;
    }
    return 0;
}

bool IsDebuggerAttached()
{
    FILE* file = std::fopen("/proc/self/status", "r");
    if (file == nullptr)
        return false;
    char text[4096];
    const size_t size = std::fread(text, 1, sizeof(text) - 1, file);
    std::fclose(file);
    text[size] = '\0';
    return ParseTracerPid(text) != 0;
}

void BreakIntoDebugger()
{
    if (IsDebuggerAttached())
        std::raise(SIGTRAP);
}
