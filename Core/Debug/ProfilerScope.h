// Marks the life of a scope as a named zone of the profiler, named after the
// class and operation ("Game::OnUpdate"). While no external profiler is
// connected a scope costs only the test of the profiler and its connection flag.
#pragma once

#include "Core/Debug/Profiler.h"

class ProfilerScope
{
public:
    // name must outlive the scope.
    explicit ProfilerScope(const char* name)
        : profiler(g_profiler != nullptr && g_profiler->IsConnected() ? g_profiler : nullptr)
    {
        if (profiler != nullptr)
            profiler->BeginScope(name);
    }

    // A zone opened is closed, unless the profiler was disconnected meanwhile.
    ~ProfilerScope()
    {
        if (profiler != nullptr)
            profiler->EndScope();
    }

    ProfilerScope(const ProfilerScope&) = delete;
    ProfilerScope& operator=(const ProfilerScope&) = delete;

private:
    Profiler* profiler;
};
