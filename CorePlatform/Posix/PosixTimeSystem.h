// The calendar clock on Linux (stands in for the Windows time system): local
// time from the real-time clock and the time-zone database. The 1 ms timer
// period the Windows form requests has no counterpart: the monotonic clock
// already counts milliseconds.
#pragma once

#include "Core/Time/TimeSystem.h"

class PosixTimeSystem : public TimeSystem
{
public:
    PosixTimeSystem();
    ~PosixTimeSystem() override = default;

    void GetLocalTime(SystemTime& out) override;
    void FileTimeToLocalTime(FileTime fileTime, SystemTime& out) override;

    uint32_t StartTimeMs() const { return startTimeMs; }

    // File times of this program: 100 ns units since 1601 UTC.
    static FileTime FileTimeFromUnix(int64_t seconds, int64_t nanoseconds);

private:
    uint32_t startTimeMs = 0;
};
