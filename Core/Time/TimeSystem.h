// The platform's calendar clock. The platform creates the one time system;
// code reaches it through g_timeSystem.
#pragma once

#include "Core/Time/SystemTime.h"

#include <cstdint>

class TimeSystem
{
public:
    // Hundred-nanosecond units since 1 January 1601 UTC: the unit of file times.
    using FileTime = uint64_t;

    virtual void GetLocalTime(SystemTime& out) = 0;
    virtual void FileTimeToLocalTime(FileTime fileTime, SystemTime& out) = 0;
    virtual ~TimeSystem() = default;
};

extern TimeSystem* g_timeSystem;
